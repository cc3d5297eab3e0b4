#include "board/orbilan2.h"

#include <algorithm>
#include <string>

namespace orbilan {

void Orbilan2::check_lines() {
  Grid grid{};
  for (int i = 0; i <= 9; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const Shape& ball = Shape2[i * 10 + j];
      if (!ball.Visible) continue;
      for (std::int16_t code = 1; code <= 4; ++code) {
        if (ball.BackColor == ball_colours[code]) {
          grid[i][j] = code;
          break;
        }
      }
    }
  }
  // All eight passes see the board as it was before this check removed
  // anything, so a ball in two runs (a cross) scores in both.
  for (std::int16_t colour = 1; colour <= 4; ++colour) check_rows(grid, colour);
  for (std::int16_t colour = 1; colour <= 4; ++colour) check_columns(grid, colour);
  Label1.Caption = "Score: " + std::to_string(score);
}

void Orbilan2::check_rows(const Grid& grid, std::int16_t colour) {
  for (int row = 0; row <= 9; ++row) {
    int n = 0;
    for (int c = 1; c <= 10; ++c) {
      const bool same = grid[row][c] == colour;
      if (same) ++n;
      if (!same || c == 10) {
        // The threshold is read anew at each run, as a number.
        if (n >= settings_.circles_to_delete.number()) {
          const int last = same ? c : c - 1;
          add_points(10 * n);
          hide_run(row * 10 + last - n + 1, 1, n);
        }
        n = 0;
      }
    }
  }
}

void Orbilan2::check_columns(const Grid& grid, std::int16_t colour) {
  for (int column = 1; column <= 10; ++column) {
    int n = 0;
    for (int r = 0; r <= 9; ++r) {
      const bool same = grid[r][column] == colour;
      if (same) ++n;
      if (!same || r == 9) {
        if (n >= settings_.circles_to_delete.number()) {
          const int last = same ? r : r - 1;
          add_points(10 * n);
          hide_run((last - n + 1) * 10 + column, 10, n);
        }
        n = 0;
      }
    }
  }
}

void Orbilan2::add_points(int points) {
  // The score file keeps 16 bits, so the score stops at the largest of them.
  score = static_cast<std::int16_t>(std::min(32767, score + points));
}

void Orbilan2::hide_run(int first_cell, int step, int count) {
  for (int k = 0; k < count; ++k) Shape2[first_cell + k * step].Visible = false;
}

}  // namespace orbilan
