#pragma once
// Keys as the player presses them: to the window the player is in, which
// hands them to its focused control, as the platform does.

#include <QWidget>
#include <initializer_list>

namespace orbilan {

struct GameFixture;

void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keys(QWidget* window, std::initializer_list<Qt::Key> sequence);

// Puts the window in front and waits until it is active, as a window manager
// does when the window above it closes.
bool activate(QWidget* window);

// The board in focus, reached the way a player reaches it: Tab, Tab from
// New Game.
void tab_to_board(GameFixture& fixture);

}  // namespace orbilan
