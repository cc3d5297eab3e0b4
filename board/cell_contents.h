#pragma once
// The board in words, for a screen reader: what a square holds ("empty",
// "green ball"), and what a move did ("Olive ball to row 2, column 10. New
// balls: ... Score 40.").

#include <array>
#include <string>

namespace orbilan {

class Orbilan2;

// "empty", "green ball", ..., or "ball" for a colour that is none of the four.
std::string cell_contents(const Orbilan2& game, int cell);

// The board as a screen reader was last told of it: per cell the colour code
// of its ball (1 to 4, 5 for a colour that is none of them, 0 for none), the
// selected cell, the score and whether the clock ran.
struct BoardHeard {
  std::array<int, 101> balls{};
  int selected = 0;
  int score = 0;
  bool clock_running = false;
};
BoardHeard board_heard(const Orbilan2& game);

// What the press that took the board from `before` to the game as it stands
// did, in a few short sentences: where the moved ball landed, the new balls
// (colour, row, column), the balls that vanished, grouped by the rows and
// columns they stood in, the score when it changed, and Game Over when the
// clock stopped. A press that moved no ball tells only what changed besides
// (the rest of a move, after a Game Over box). Empty when nothing changed.
std::string move_report(const BoardHeard& before, const Orbilan2& game);

}  // namespace orbilan
