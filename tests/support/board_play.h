#pragma once
// Playing on the board in tests, through the main form's handlers: boards
// written as ten strings of ten characters ("." an empty square, "1" to "4" a
// ball of that colour code, "x" a ball of a colour that is none of the four),
// presses at points in twips and moves, and the random values that draw a
// given cell or colour.

#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "board/main_form.h"
#include "board/settings.h"

namespace orbilan {

// A board as ten strings: the rows given by number (1 to 10) filled up to ten
// squares with `filler`, every other row all `filler` ("." empty, "x" balls
// that never make a run).
QStringList board_of(std::initializer_list<std::pair<int, const char*>> rows, char filler = '.');

void set_board(Orbilan2& game, const QStringList& rows);
QStringList board_text(const Orbilan2& game);
int ball_count(const Orbilan2& game);

// The middle of a cell's square in twips, where the form placed the square:
// every press on a cell, through the handler or through a real widget, aims
// here.
QPointF centre_twips(const Orbilan2& game, int cell);

// A press of the left button, as the board's mouse-down handler gets it.
void press_at(Orbilan2& game, QPointF twips);
void press_cell(Orbilan2& game, int cell);
// A move as the player makes it: a press on the ball, then on the square.
void move(Orbilan2& game, int from, int to);

// The random value that draws this cell or colour code.
float draw_for_cell(int cell);
float draw_for_colour(int code);

// A setting as a test table holds it: an int, or a QString for a text the
// player typed into Options.
Setting setting_of(const QVariant& value);

}  // namespace orbilan
