/*
 * Turns the visible balls of a game into colour codes, then finds and scores the runs from those
 * codes alone. Hidden balls leave a 0, which breaks a run and scores nothing.
 */
#include "tests/support/run_counter.h"

#include "board/main_form.h"

namespace orbilan {

int colour_code(Colour colour) {
  for (int code = 1; code <= 4; ++code)
    if (colour == ball_colours[code]) return code;
  return -1;
}

BallCodes ball_codes(const Orbilan2& game) {
  BallCodes balls{};
  for (int n = 1; n <= 100; ++n)
    if (game.Shape2[n].Visible) balls[n] = colour_code(game.Shape2[n].BackColor);
  return balls;
}

RunsFound find_runs(const BallCodes& balls, double threshold) {
  RunsFound found;
  // The ten rows (cells first, first + 1, ...) and the ten columns (first,
  // first + 10, ...), each walked from its start to its end.
  for (int line = 0; line < 20; ++line) {
    const int first = line < 10 ? line * 10 + 1 : line - 9;
    const int step = line < 10 ? 1 : 10;
    int start = 0;
    while (start < 10) {
      const int code = balls[first + start * step];
      int end = start + 1;
      while (end < 10 && balls[first + end * step] == code) ++end;
      const int length = end - start;
      if (code >= 1 && code <= 4 && length >= threshold) {
        found.points += 10 * length;
        // Only marked: the codes stay as they are, so a column still counts a ball that a row run
        // took.
        for (int k = start; k < end; ++k) found.vanish[first + k * step] = true;
      }
      start = end;
    }
  }
  return found;
}

}  // namespace orbilan
