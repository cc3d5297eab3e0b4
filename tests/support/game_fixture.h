#pragma once
// What the tests share: a main window built on the null front end, and
// boards written as ten strings of ten characters: "." an empty square, "1"
// to "4" a ball of that colour code, "x" a ball of a colour that is none of
// the four.

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <string>
#include <vector>

#include "board/controls.h"
#include "board/main_form.h"
#include "board/null_front_end.h"
#include "board/random.h"
#include "board/settings.h"

namespace orbilan {

class Orbilan2Window;

// A main window shown on the offscreen screen, with scripted boxes and
// random numbers. The window destroys itself when closed.
struct GameFixture {
  explicit GameFixture(std::vector<float> random_values = {});
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  Orbilan2& game();

  Module1 settings;
  ScriptedDialogs dialogs;
  ScriptedRandom random;
  QPointer<Orbilan2Window> window;
};

// The pixel position, in the board widget, of a point given in twips.
QPoint pixel_at(float x_twips, float y_twips);
// The pixel position of the middle of a cell's square.
QPoint centre_of(int cell);
// Presses and releases the mouse on the board widget at a pixel position.
void press(Orbilan2Window& window, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);

void set_board(Orbilan2& game, const QStringList& rows);
QStringList board_text(const Orbilan2& game);
int ball_count(const Orbilan2& game);

// The random value that draws this cell or colour code.
float draw_for_cell(int cell);
float draw_for_colour(int code);

}  // namespace orbilan
