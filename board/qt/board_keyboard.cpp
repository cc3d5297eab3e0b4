// The board's keyboard: the cursor, its frame and the keys that move it and
// press the square under it.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "board/qt/board_accessible.h"
#include "board/qt/board_view.h"
#include "board/qt/keyboard_use.h"

namespace orbilan {

namespace {

// The cursor's frame lies inside the square, clear of its border: a dark
// ring with light dashes over it, so that one of the two tones stands out on
// any square or ball. Logical pixels, so that a HiDPI screen draws it on
// whole device pixels.
constexpr int frame_inset = 3;
constexpr int frame_thickness = 2;
constexpr int dash = 3;

// Light dashes along a side, from its start, `dash` long with a gap as long.
void paint_dashes(QPainter& painter, const QRect& side, bool across) {
  const int length = across ? side.width() : side.height();
  for (int offset = 0; offset < length; offset += 2 * dash) {
    const int piece = std::min(dash, length - offset);
    painter.fillRect(across ? QRect(side.left() + offset, side.top(), piece, side.height())
                            : QRect(side.left(), side.top() + offset, side.width(), piece),
                     Qt::white);
  }
}

}  // namespace

void BoardView::paint_keyboard_cursor(QPainter& painter) {
  cursor_square_ = square_rect(cursor_.cell());
  if (!cursor_shown()) return;
  painter.save();
  painter.resetTransform();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRect frame = cursor_square_.adjusted(frame_inset, frame_inset, -frame_inset, -frame_inset);
  const QRect top(frame.left(), frame.top(), frame.width(), frame_thickness);
  const QRect bottom(frame.left(), frame.bottom() - frame_thickness + 1, frame.width(),
                     frame_thickness);
  const QRect left(frame.left(), frame.top(), frame_thickness, frame.height());
  const QRect right(frame.right() - frame_thickness + 1, frame.top(), frame_thickness,
                    frame.height());
  for (const QRect& side : {top, bottom, left, right}) painter.fillRect(side, Qt::black);
  paint_dashes(painter, top, true);
  paint_dashes(painter, bottom, true);
  paint_dashes(painter, left, false);
  paint_dashes(painter, right, false);
  painter.restore();
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      move_cursor(-1, 0);
      break;
    case Qt::Key_Right:
      move_cursor(1, 0);
      break;
    case Qt::Key_Up:
      move_cursor(0, -1);
      break;
    case Qt::Key_Down:
      move_cursor(0, 1);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      press_cursor_square();
      break;
    default:
      QWidget::keyPressEvent(event);
      break;
  }
}

void BoardView::move_cursor(int columns, int rows) {
  const int old_cell = cursor_.cell();
  if (!cursor_.move(columns, rows)) return;
  update(square_rect(old_cell));
  update(square_rect(cursor_.cell()));
  announce_cursor();
}

bool BoardView::cursor_shown() const { return focus_shown(*this); }

void BoardView::press_cursor_square() {
  // Exactly a left mouse press at the middle of the square.
  pressing_ = true;
  cursor_.press(game_);
  emit pressed();
  pressing_ = false;
}

void BoardView::focusInEvent(QFocusEvent*) {
  // Only the cursor's square changes; the rest of the board stays as it is.
  update(cursor_square_);
  // The board's own focus is told after this event; the cursor's square is
  // told after that.
  QMetaObject::invokeMethod(this, &BoardView::announce_cursor, Qt::QueuedConnection);
}

void BoardView::focusOutEvent(QFocusEvent*) {
  // Only the cursor's square changes; the rest of the board stays as it is.
  update(cursor_square_);
}

void BoardView::announce_cursor() { voice_.tell_cursor(); }

}  // namespace orbilan
