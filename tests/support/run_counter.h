#pragma once
// An independent count of what the line check should do to a board: every
// row and every column is cut into runs of one colour; a run at least as long
// as the threshold scores 10 points a ball and its balls vanish. A ball in a
// row run and a column run (a cross) scores in both and vanishes once.

#include <array>

#include "board/controls.h"

namespace orbilan {

class Orbilan2;

// The colour code (1 to 4) of the ball in each cell 1..100, 0 for an empty
// square, -1 for a ball of a colour that is none of the four. Entry 0 unused.
using BallCodes = std::array<int, 101>;

// A colour's code: 1 to 4 for the four ball colours, else -1.
int colour_code(Colour colour);
BallCodes ball_codes(const Orbilan2& game);

struct RunsFound {
  int points = 0;
  std::array<bool, 101> vanish{};
};

RunsFound find_runs(const BallCodes& balls, double threshold);

}  // namespace orbilan
