#include "board/main_form.h"

namespace orbilan {

void Orbilan2::Form_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y) {
  // Every button acts alike, with or without Shift, Ctrl or Alt.
  clicked_cell = coord(X, Y);
  if (clicked_cell < 1 || clicked_cell > 100) return;

  if (Shape2[clicked_cell].Visible) {
    if (selected_cell != 0) Shape2[selected_cell].BorderColor = black;
    Shape2[clicked_cell].BorderColor = white;
    selected_cell = clicked_cell;
    return;
  }
  if (selected_cell == 0) return;

  // A move is a jump: any empty square will do, whatever stands between.
  Shape2[selected_cell].Visible = false;
  Shape2[selected_cell].BorderColor = black;
  Shape2[clicked_cell].Visible = true;
  ZOrder(Shape2[clicked_cell]);
  Shape2[clicked_cell].BackColor = Shape2[selected_cell].BackColor;
  const int balls = turn_balls;
  selected_cell = 0;
  for (int i = 1; i <= balls; ++i) {
    if (add_ball()) break;
  }
  // Also after a game over: a run completed by the last balls still scores.
  check_lines();
}

bool Orbilan2::add_ball() {
  bool empty_found = false;
  for (loop_i = 1; loop_i <= 100; ++loop_i) {
    if (!Shape2[loop_i].Visible) {
      empty_found = true;
      break;
    }
  }
  if (!empty_found) {
    boxes_.MsgBox("Game Over", stop_icon_style, "Game Over");
    Timer1.Enabled = false;
    return true;
  }
  // round(r * 100) gives 0 and 100 half as often as the others: 0 is drawn
  // again, so the bottom-right square gets new balls half as often.
  do {
    new_cell = static_cast<std::int16_t>(random_integer(random_.Rnd(), 100));
  } while (new_cell == 0 || Shape2[new_cell].Visible);
  Shape2[new_cell].Visible = true;
  ZOrder(Shape2[new_cell]);
  paint_ball();
  return false;
}

void Orbilan2::paint_ball() {
  int colour = 0;
  do {
    colour = random_integer(random_.Rnd(), 10);
  } while (colour < 1 || colour > 4);
  Shape2[new_cell].BackColor = ball_colours[colour];
}

}  // namespace orbilan
