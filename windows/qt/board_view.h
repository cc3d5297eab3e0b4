#pragma once

#include <QWidget>

#include "board/keyboard_cursor.h"

namespace orbilan {

class Orbilan2;
class Orbilan2Window;

// The client area below the menu bar: paints the squares and balls and takes
// the mouse presses over the board. It also takes the keyboard: Tab reaches
// it after the two buttons, the arrow keys move a cursor from square to
// square, and Space or Return presses the square under it.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(Orbilan2Window& window);

  Orbilan2& game() const;
  const KeyboardCursor& cursor() const { return cursor_; }
  // The cursor shows while the board has the keyboard focus and the last
  // thing the player did on it was a key, not a mouse press.
  bool cursor_shown() const { return hasFocus() && keyboard_in_use_; }
  // The square of a cell, in logical pixels of this widget.
  QRect square_rect(int cell) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void paint_keyboard_cursor(QPainter& painter);
  void move_cursor(int columns, int rows);
  // Tells a screen reader which square the cursor is on, once the focus
  // change that may have caused it has been told.
  void announce_cursor();

  Orbilan2Window& window_;
  KeyboardCursor cursor_;
  bool keyboard_in_use_ = false;
  // The cursor's square as the last paint found it. A change of focus
  // repaints it from here, without asking the game: the focus also moves
  // while the main window is being taken down, when the game is gone.
  QRect cursor_square_;
};

}  // namespace orbilan
