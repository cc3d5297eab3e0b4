/*
 * Keeps the cursor on cells 1 to 100 and presses by calling the mouse handler at the square's
 * centre.
 */
#include "board/keyboard_cursor.h"

#include "board/main_form.h"

namespace orbilan {

namespace {

constexpr int left_button = 1;
constexpr int no_modifier = 0;

}  // namespace

bool KeyboardCursor::move(int columns, int rows) {
  const int column = this->column() + columns;
  const int row = this->row() + rows;
  // Column and row are checked separately: a step right from cell 20 gives column 11, which the
  // formula below would turn into cell 21, one row down.
  if (column < 1 || column > 10 || row < 1 || row > 10) return false;
  cell_ = static_cast<std::int16_t>((row - 1) * 10 + column);
  return true;
}

void KeyboardCursor::place(std::int16_t cell) {
  if (cell >= 1 && cell <= 100) cell_ = cell;
}

float KeyboardCursor::centre_x(const Orbilan2& game) const {
  return game.cell_x[column()][row()] + game.Shape1[0].Width / 2;
}

float KeyboardCursor::centre_y(const Orbilan2& game) const {
  return game.cell_y[column()][row()] + game.Shape1[0].Height / 2;
}

void KeyboardCursor::press(Orbilan2& game) const {
  game.Form_MouseDown(left_button, no_modifier, centre_x(game), centre_y(game));
}

}  // namespace orbilan
