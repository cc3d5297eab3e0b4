#pragma once
// Small helpers for playing on the board in tests.

#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "board/settings.h"

namespace orbilan {

class Orbilan2Window;

// A board as ten strings: the rows given by number (1 to 10) filled up to ten
// squares with `filler`, every other row all `filler` ("." empty, "x" balls
// that never make a run).
QStringList board_of(std::initializer_list<std::pair<int, const char*>> rows, char filler = '.');

// A move as the player makes it: a press on the ball, then on the square.
void move(Orbilan2Window& window, int from, int to);

// A setting as a test table holds it: an int, or a QString for a text the
// player typed into Options.
Setting setting_of(const QVariant& value);

}  // namespace orbilan
