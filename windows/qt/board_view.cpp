#include "windows/qt/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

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

// The pixels a shape's drawing touches: the border lies inside its bounds.
QRect bounds_of(const Shape& shape) {
  return covering_pixels(shape.Left, shape.Top, shape.Width, shape.Height);
}

}  // namespace

bool BoardView::ShapeLook::operator==(const ShapeLook& other) const {
  // Two hidden shapes look alike, whatever their colours.
  if (!shown || !other.shown) return shown == other.shown;
  return outline == other.outline && back == other.back && border == other.border &&
         left == other.left && top == other.top && width == other.width && height == other.height &&
         drawing_order == other.drawing_order;
}

BoardView::BoardView(Orbilan2Window& window) : QWidget(&window), window_(window) {
  setObjectName("board");
  setAccessibleName("Board");
  // The board paints every pixel of its own, the background around the
  // squares included, so nothing behind it is painted when a square changes.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

BoardView::CellLook BoardView::look_of(int cell) const {
  const auto look = [](const Shape& shape) {
    return ShapeLook{shape.Visible, shape.outline, shape.BackColor, shape.BorderColor,  shape.Left,
                     shape.Top,     shape.Width,   shape.Height,    shape.drawing_order};
  };
  const Orbilan2& game = window_.game();
  return CellLook{look(game.Shape1[cell]), look(game.Shape2[cell])};
}

bool BoardView::changed(int cell) const {
  return unknown_.test(cell) || !(look_of(cell) == scheduled_[cell]);
}

std::vector<int> BoardView::changed_cells() const {
  std::vector<int> cells;
  for (int n = 1; n <= 100; ++n) {
    if (changed(n)) cells.push_back(n);
  }
  return cells;
}

QRect BoardView::cell_rect(int cell) const {
  const Orbilan2& game = window_.game();
  QRect rect = bounds_of(game.Shape1[cell]) | bounds_of(game.Shape2[cell]);
  // Shapes that moved are repainted where they were as well.
  for (const ShapeLook& was : {scheduled_[cell].square, scheduled_[cell].ball})
    rect |= covering_pixels(was.left, was.top, was.width, was.height);
  return rect;
}

std::vector<int> BoardView::update_changed_cells() {
  std::vector<int> cells = changed_cells();
  for (const int n : cells) {
    update(cell_rect(n));
    scheduled_[n] = look_of(n);
    unknown_.reset(n);
  }
  return cells;
}

void BoardView::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  Orbilan2& game = window_.game();
  // The shapes that reach into the region, drawn in their drawing order.
  std::vector<const Shape*> shapes;
  QRegion background = region;
  for (int n = 1; n <= 100; ++n) {
    bool reached = false;
    for (const Shape* shape : {&game.Shape1[n], &game.Shape2[n]}) {
      if (!shape->Visible) continue;
      const QRect bounds = bounds_of(*shape);
      if (!region.intersects(bounds)) continue;
      reached = true;
      shapes.push_back(shape);
      // An opaque square covers its whole rectangle.
      if (shape->outline == Outline::Rectangle) background -= bounds;
    }
    // Painted from shapes that changed after the last refresh: the next one
    // paints this cell again, whatever it finds.
    if (reached && !(look_of(n) == scheduled_[n])) unknown_.set(n);
  }
  std::sort(shapes.begin(), shapes.end(),
            [](const Shape* a, const Shape* b) { return a->drawing_order < b->drawing_order; });
  QPainter painter(this);
  for (const QRect& rect : background) painter.fillRect(rect, palette().brush(backgroundRole()));
  painter.scale(pixels_per_twip, pixels_per_twip);
  for (const Shape* shape : shapes) paint_shape(painter, *shape);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPointF position = event->position();
  window_.game().Form_MouseDown(button_code(event->button()), shift_code(event->modifiers()),
                                to_twips(position.x()), to_twips(position.y()));
  window_.refresh();
}

}  // namespace orbilan
