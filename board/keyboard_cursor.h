#pragma once
// The keyboard's way onto the board: a cursor on one square that the arrow
// keys move, and a press on that square that is exactly a left mouse press,
// no modifier, at the square's centre. Every rule, box and score follows from
// the mouse handler as it does for the mouse.

#include <cstdint>

#include "board/main_form.h"

namespace orbilan {

class KeyboardCursor {
 public:
  std::int16_t cell() const { return cell_; }
  int row() const { return row_of(cell_); }
  int column() const { return column_of(cell_); }

  // One square left, right, up or down; at an edge the cursor stays where it
  // is. Returns whether it moved.
  bool move(int columns, int rows);
  // Puts the cursor on a cell (after a mouse press); a press beside the
  // squares (anything outside 1..100) leaves it where it is.
  void place(std::int16_t cell);

  // The centre of the cursor's square in twips, from the board's coordinate
  // tables and the squares' size.
  float centre_x(const Orbilan2& game) const;
  float centre_y(const Orbilan2& game) const;
  // The press: the mouse handler with button 1, no modifier, at the centre.
  void press(Orbilan2& game) const;

 private:
  std::int16_t cell_ = 1;
};

}  // namespace orbilan
