#include "board/main_form.h"

#include <algorithm>
#include <string>

namespace orbilan {

void Orbilan2::check_lines() {
  Grid grid{};
  for (int i = 0; i <= 9; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const Shape& ball = Shape2[i * 10 + j];
      if (ball.Visible) grid[i][j] = ball_code(ball.BackColor);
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
    std::array<std::int16_t, 10> line;
    for (int c = 1; c <= 10; ++c) line[c - 1] = grid[row][c];
    check_line(line, row * 10 + 1, 1, colour);
  }
}

void Orbilan2::check_columns(const Grid& grid, std::int16_t colour) {
  for (int column = 1; column <= 10; ++column) {
    std::array<std::int16_t, 10> line;
    for (int r = 0; r <= 9; ++r) line[r] = grid[r][column];
    check_line(line, column, 10, colour);
  }
}

void Orbilan2::check_line(const std::array<std::int16_t, 10>& line, int first_cell, int step,
                          std::int16_t colour) {
  int n = 0;
  for (int k = 0; k <= 9; ++k) {
    const bool same = line[k] == colour;
    if (same) ++n;
    if (!same || k == 9) {
      // The threshold is read anew at each run, as a number.
      if (settings_.circles_to_delete.reached_by(n)) {
        const int last = same ? k : k - 1;
        add_points(10 * n);
        for (int i = last - n + 1; i <= last; ++i) Shape2[first_cell + i * step].Visible = false;
      }
      n = 0;
    }
  }
}

void Orbilan2::add_points(int points) {
  // The score file keeps 16 bits, so the score stops at the largest of them.
  score = static_cast<std::int16_t>(std::min(largest_int16, score + points));
}

}  // namespace orbilan
