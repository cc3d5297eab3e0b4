#include "windows/qt/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "windows/qt/board_accessible.h"
#include "windows/qt/main_window.h"
#include "windows/qt/units.h"

namespace orbilan {

namespace {

// The mouse button and modifier codes the game's handler takes.
int button_code(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

int shift_code(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
         (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

void paint_shape(QPainter& painter, const Shape& shape) {
  // Drawn in twips; the one-pixel border lies inside the shape's bounds.
  constexpr double pen = twips_per_pixel;
  const QRectF inside(shape.Left + pen / 2, shape.Top + pen / 2, shape.Width - pen,
                      shape.Height - pen);
  // Square corners: the default bevel join leaves the outer corner pixel
  // unpainted once the border is wider than one device pixel (HiDPI).
  painter.setPen(
      QPen(to_qcolor(shape.BorderColor), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(to_qcolor(shape.BackColor));
  if (shape.outline == Outline::Circle) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawEllipse(inside);
  } else {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(inside);
  }
}

}  // namespace

BoardView::BoardView(Orbilan2Window& window) : QWidget(&window), window_(window) {
  setObjectName("board");
  setAccessibleName("Board");
  // Reached by Tab only: a mouse press leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  install_board_accessibility(*this);
}

Orbilan2& BoardView::game() const { return window_.game(); }

QRect BoardView::square_rect(int cell) const {
  const Shape& square = window_.game().Shape1[cell];
  return to_pixels(square.Left, square.Top, square.Width, square.Height);
}

void BoardView::paintEvent(QPaintEvent*) {
  Orbilan2& game = window_.game();
  std::vector<const Shape*> shapes;
  shapes.reserve(200);
  for (int n = 1; n <= 100; ++n) {
    if (game.Shape1[n].Visible) shapes.push_back(&game.Shape1[n]);
    if (game.Shape2[n].Visible) shapes.push_back(&game.Shape2[n]);
  }
  std::sort(shapes.begin(), shapes.end(),
            [](const Shape* a, const Shape* b) { return a->drawing_order < b->drawing_order; });
  QPainter painter(this);
  painter.scale(pixels_per_twip, pixels_per_twip);
  for (const Shape* shape : shapes) paint_shape(painter, *shape);
  paint_keyboard_cursor(painter);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPointF position = event->position();
  window_.game().Form_MouseDown(button_code(event->button()), shift_code(event->modifiers()),
                                to_twips(position.x()), to_twips(position.y()));
  // The cursor follows the mouse to the pressed square, and hides: the
  // player is using the mouse now.
  const std::int16_t old_cell = cursor_.cell();
  const bool was_shown = cursor_shown();
  cursor_.place(window_.game().clicked_cell);
  keyboard_in_use_ = false;
  if (was_shown) update(square_rect(old_cell));
  if (cursor_.cell() != old_cell && hasFocus()) announce_cursor();
  window_.refresh();
}

}  // namespace orbilan
