#include "board/qt/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "board/main_form.h"
#include "board/qt/units.h"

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

// A field of a shape as bits, so that two shapes compare without a branch
// per field.
template <typename Field>
std::uint32_t bits(Field field) {
  if constexpr (std::is_floating_point_v<Field>)
    return std::bit_cast<std::uint32_t>(field);
  else
    return static_cast<std::uint32_t>(field);
}

// Whether two states of a shape paint the same pixels: two hidden shapes
// do, whatever their other fields. Every press compares all 200 shapes with
// what was last scheduled, and nearly all of them are alike, so their fields
// are compared as bits, all at once: a press that changes nothing on 80 balls
// costs 1.46 times the anchor's instructions so, and 1.52 times with a
// branch per field (bench/press). The bindings name every field of Shape: a
// field added to it fails to compile here until it is compared too.
bool same_picture(const Shape& a, const Shape& b) {
  const auto& [a_outline, a_visible, a_back, a_border, a_left, a_top, a_width, a_height, a_order] =
      a;
  const auto& [b_outline, b_visible, b_back, b_border, b_left, b_top, b_width, b_height, b_order] =
      b;
  if (!a_visible || !b_visible) return a_visible == b_visible;
  return ((bits(a_outline) ^ bits(b_outline)) | (bits(a_back) ^ bits(b_back)) |
          (bits(a_border) ^ bits(b_border)) | (bits(a_left) ^ bits(b_left)) |
          (bits(a_top) ^ bits(b_top)) | (bits(a_width) ^ bits(b_width)) |
          (bits(a_height) ^ bits(b_height)) | (bits(a_order) ^ bits(b_order))) == 0;
}

bool whole(double value) { return value == std::floor(value); }

}  // namespace

// A cell whose square and ball lie on the cell's own place of the board's
// grid, on whole device pixels, paints as a copy of its tile
// (board/qt/tile_cache.h).
bool BoardView::on_its_place(int cell, const Shape& shape, qreal ratio) const {
  const int column = column_of(cell);
  const int row = row_of(cell);
  return shape.Left == game_.cell_x[column][row] && shape.Top == game_.cell_y[column][row] &&
         shape.Width == game_.Shape1[0].Width && shape.Height == game_.Shape1[0].Height &&
         whole(shape.Left * ratio / twips_per_pixel) &&
         whole(shape.Top * ratio / twips_per_pixel) &&
         whole(shape.Width * ratio / twips_per_pixel) &&
         whole(shape.Height * ratio / twips_per_pixel);
}

BoardView::BoardView(QWidget& parent, QWidget& window, Orbilan2& game, ScreenReaders& readers)
    : QWidget(&parent), game_(game), voice_(*this, window, readers) {
  setObjectName("board");
  setAccessibleName("Board");
  // The board paints every pixel of its own, the background around the
  // squares included, so nothing behind it is painted when a square changes.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Reached by Tab only: a mouse press leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
}

QRect BoardView::square_rect(int cell) const {
  const Shape& square = game_.Shape1[cell];
  return to_pixels(square.Left, square.Top, square.Width, square.Height);
}

bool BoardView::changed(int cell) const {
  return unknown_[cell] || !same_picture(game_.Shape1[cell], scheduled_[cell].square) ||
         !same_picture(game_.Shape2[cell], scheduled_[cell].ball);
}

QRect BoardView::cell_rect(int cell) const {
  QRect rect = bounds_of(game_.Shape1[cell]) | bounds_of(game_.Shape2[cell]);
  // Shapes that moved are repainted where they were as well.
  for (const Shape& was : {scheduled_[cell].square, scheduled_[cell].ball}) rect |= bounds_of(was);
  return rect;
}

void BoardView::update_changed_cells() {
  for (int n = 1; n <= 100; ++n) {
    if (!changed(n)) continue;
    update(cell_rect(n));
    scheduled_[n] = CellLook{game_.Shape1[n], game_.Shape2[n]};
    unknown_.reset(n);
  }
}

void BoardView::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  QPainter painter(this);
  // Cells are copied from pictures only where the paint lands on whole
  // device pixels, unturned, at the same scale both ways: the ratio of the
  // screen, or of the picture the board is rendered into.
  const QTransform device = painter.deviceTransform();
  const qreal ratio = device.m11();
  // The shapes that reach into the region, in their drawing order, and the
  // cells they belong to.
  std::vector<const Shape*> shapes;
  std::vector<int> cells;
  bool tiled = device.type() <= QTransform::TxScale && device.m22() == ratio &&
               whole(device.dx()) && whole(device.dy());
  QRegion background = region;
  for (int n = 1; n <= 100; ++n) {
    bool reached = false;
    for (const Shape* shape : {&game_.Shape1[n], &game_.Shape2[n]}) {
      if (!shape->Visible) continue;
      const QRect bounds = bounds_of(*shape);
      if (!region.intersects(bounds)) continue;
      reached = true;
      shapes.push_back(shape);
      tiled = tiled && on_its_place(n, *shape, ratio);
      // An opaque square covers its whole rectangle.
      if (shape->outline == Outline::Rectangle) background -= bounds;
    }
    if (!reached) continue;
    cells.push_back(n);
    // Painted from shapes that changed after the last refresh: the next one
    // paints this cell again, whatever it finds.
    if (changed(n)) unknown_.set(n);
  }
  for (const QRect& rect : background) painter.fillRect(rect, palette().brush(backgroundRole()));
  if (tiled) {
    // Each cell alone: no shape reaches into another cell.
    for (const int n : cells) {
      const Shape& square = game_.Shape1[n];
      const Shape& ball = game_.Shape2[n];
      if (square.Visible) {
        const bool over = ball.Visible && ball.drawing_order > square.drawing_order;
        painter.drawPixmap(bounds_of(square).topLeft(),
                           tiles_.tile(square, over ? &ball : nullptr, ratio));
      } else {
        painter.save();
        painter.scale(pixels_per_twip, pixels_per_twip);
        paint_shape(painter, ball);
        painter.restore();
      }
    }
    paint_keyboard_cursor(painter);
    return;
  }
  std::sort(shapes.begin(), shapes.end(),
            [](const Shape* a, const Shape* b) { return a->drawing_order < b->drawing_order; });
  painter.scale(pixels_per_twip, pixels_per_twip);
  for (const Shape* shape : shapes) paint_shape(painter, *shape);
  paint_keyboard_cursor(painter);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPointF position = event->position();
  pressing_ = true;
  game_.Form_MouseDown(button_code(event->button()), shift_code(event->modifiers()),
                       to_twips(position.x()), to_twips(position.y()));
  // The cursor follows the mouse to the pressed square, hidden: the player
  // is using the mouse now.
  const std::int16_t old_cell = cursor_.cell();
  cursor_.place(game_.clicked_cell);
  if (cursor_.cell() != old_cell && hasFocus()) announce_cursor();
  emit pressed();
  pressing_ = false;
}

}  // namespace orbilan
