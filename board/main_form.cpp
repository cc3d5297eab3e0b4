/*
 * Builds the board in twips and maps a point back to its cell. Form_Load must run before coord,
 * since it fills the coordinate tables that coord searches. Both use the members loop_i and loop_j
 * as counters, so each call overwrites them.
 */
#include "board/main_form.h"

namespace orbilan {

Orbilan2::Orbilan2(Module1& settings, Boxes& boxes, RandomSource& random, WindowOpener& opener,
                   ScoreFile& score_file)
    : settings_(settings),
      boxes_(boxes),
      random_(random),
      opener_(opener),
      score_file_(score_file) {
  Shape1[0] =
      Shape{Outline::Rectangle, false, RGB(128, 128, 128), window_text, 240, 1080, 495, 495};
  Shape2[0] = Shape{Outline::Circle, false, RGB(255, 0, 0), menu_text, 1440, 1440, 495, 495};
}

// The counter only grows, so the shape lands above every shape numbered before it.
void Orbilan2::ZOrder(Shape& shape) { shape.drawing_order = ++last_drawing_order_; }

void Orbilan2::Form_Load() {
  Width = 7500;
  Height = 6500;
  settings_.circles_on_turn = std::int16_t{5};
  settings_.circles_to_delete = std::int16_t{4};
  turn_balls = settings_.circles_on_turn.to_int16();

  for (loop_i = 1; loop_i <= 10; ++loop_i) {
    for (loop_j = 1; loop_j <= 10; ++loop_j) {
      cell_x[loop_i][loop_j] = static_cast<float>(loop_i) * Shape1[0].Width;
      cell_y[loop_i][loop_j] = static_cast<float>(loop_j) * Shape1[0].Height;
    }
  }
  // Squares first, then balls, so that every ball is drawn over its square.
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      Shape& square = Shape1[(b - 1) * 10 + a];
      // Copying the template overwrites every field, so order, visibility and position must be set
      // afterwards.
      square = Shape1[0];
      ZOrder(square);
      square.Visible = true;
      square.Left = cell_x[a][b];
      square.Top = cell_y[a][b];
    }
  }
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      // Here a is the row and b the column, the reverse of the loop above: a = 2, b = 3 gives cell
      // 13, at Left 1485, Top 990.
      const int n = (a - 1) * 10 + b;
      Shape& ball = Shape2[n];
      ball = Shape2[0];
      ZOrder(ball);
      ball.Visible = false;
      ball.Left = Shape1[n].Left;
      ball.Top = Shape1[n].Top;
    }
  }
}

// Takes up a changed setting when the window is activated again.
void Orbilan2::Form_Activate() { turn_balls = settings_.circles_on_turn.to_int16(); }

std::int16_t Orbilan2::coord(float X, float Y) {
  // Strict comparisons: the lines between squares belong to no square.
  for (loop_i = 1; loop_i <= 10; ++loop_i) {
    for (loop_j = 1; loop_j <= 10; ++loop_j) {
      // For example, X = 1000, Y = 600 lies in column 2 (990 to 1485) and row 1 (495 to 990), so
      // cell 2.
      if (X > cell_x[loop_i][loop_j] && X < cell_x[loop_i][loop_j] + Shape1[0].Width &&
          Y > cell_y[loop_i][loop_j] && Y < cell_y[loop_i][loop_j] + Shape1[0].Height)
        return static_cast<std::int16_t>((loop_j - 1) * 10 + loop_i);
    }
  }
  return beside_the_board;
}

}  // namespace orbilan
