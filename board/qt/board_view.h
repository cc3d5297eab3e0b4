#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <bitset>
#include <vector>

#include "board/controls.h"
#include "board/keyboard_cursor.h"
#include "board/qt/board_accessible.h"
#include "board/qt/tile_cache.h"

namespace orbilan {

class Orbilan2;

// The board, which fills the client area below the menu bar, under the
// buttons and the score panel: paints the squares and balls and takes the
// mouse presses over the board. It also takes the keyboard: Tab reaches
// it after the two buttons, the arrow keys move a cursor from square to
// square, and Space or Return presses the square under it.
//
// A press repaints only the cells whose square or ball looks different from
// what the board last put on screen: the board keeps, per cell, the look of
// its two shapes as it last scheduled them for painting, and schedules only
// the cells that differ. It paints opaquely, its own background included, so
// nothing behind it is painted again.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  // A child of `parent`, in the top-level `window`, that shows `game`'s
  // board and tells `readers` of it; all outlive it.
  BoardView(QWidget& parent, QWidget& window, Orbilan2& game, ScreenReaders& readers);

  // Schedules the paint of the cells whose shapes look different now from
  // what the board last scheduled, and takes their looks as painted.
  void update_changed_cells();

  Orbilan2& game() const { return game_; }
  const KeyboardCursor& cursor() const { return cursor_; }
  // The cursor shows while the board has the keyboard focus and the
  // keyboard is used in its window (board/qt/keyboard_use.h).
  bool cursor_shown() const;
  // While the game handles a press on the board, until its window has shown
  // what the press changed.
  bool pressing() const { return pressing_; }
  BoardVoice& voice() { return voice_; }
  // The square of a cell, in logical pixels of this widget.
  QRect square_rect(int cell) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 signals:
  // The game has handled a press on the board, by the mouse or a key: its
  // window shows what the press changed.
  void pressed();

 private:
  // What a cell's two shapes looked like when last scheduled for painting.
  struct CellLook {
    Shape square;
    Shape ball;
  };

  bool changed(int cell) const;
  // The pixels of the board that cell n's shapes cover, now or as last
  // scheduled (the same rectangle while the shapes keep their places).
  QRect cell_rect(int cell) const;
  // Whether a shape of this cell lies on the cell's place of the grid, its
  // edges on whole device pixels.
  bool on_its_place(int cell, const Shape& shape, qreal ratio) const;

  Orbilan2& game_;
  // Per cell, what the board last scheduled for painting.
  std::array<CellLook, 101> scheduled_{};
  // Cells painted from a look other than the scheduled one (the shapes
  // changed without a refresh): what the screen shows there is not known.
  std::bitset<101> unknown_;
  TileCache tiles_;

  // The keyboard (board/qt/board_keyboard.cpp).
  void paint_keyboard_cursor(QPainter& painter);
  void move_cursor(int columns, int rows);
  // Tells a screen reader which square the cursor is on, once the focus
  // change that may have caused it has been told.
  void announce_cursor();
  // Form_MouseDown(1, 0, X, Y) at the middle of the cursor's square, then
  // the window shows what the press changed.
  void press_cursor_square();

  KeyboardCursor cursor_;
  BoardVoice voice_;
  bool pressing_ = false;
  // The cursor's square as the last paint found it. A change of focus
  // repaints it from here, without asking the game: the focus also moves
  // while the main window is being taken down, when the game is gone.
  QRect cursor_square_;
};

}  // namespace orbilan
