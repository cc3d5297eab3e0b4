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

// Whether two states of a shape paint the same pixels: two hidden shapes
// do, whatever their colours. Compared without a branch per field, since
// every press compares all 200 shapes and nearly all of them are alike.
inline bool same_picture(const Shape& a, const Shape& b) {
  if (!a.Visible || !b.Visible) return a.Visible == b.Visible;
  const auto differ = [](auto x, auto y) {
    if constexpr (std::is_floating_point_v<decltype(x)>) {
      return std::bit_cast<std::uint32_t>(x) ^ std::bit_cast<std::uint32_t>(y);
    } else {
      return static_cast<std::uint32_t>(x) ^ static_cast<std::uint32_t>(y);
    }
  };
  return (differ(a.BackColor, b.BackColor) | differ(a.BorderColor, b.BorderColor) |
          differ(a.drawing_order, b.drawing_order) | differ(a.outline, b.outline) |
          differ(a.Left, b.Left) | differ(a.Top, b.Top) | differ(a.Width, b.Width) |
          differ(a.Height, b.Height)) == 0;
}

bool whole(double value) { return value == std::floor(value); }

}  // namespace

size_t qHash(const BoardView::Tile& tile, size_t seed) {
  return qHashMulti(seed, tile.square_back, tile.square_border, tile.ball, tile.ball_back,
                    tile.ball_border, tile.ratio);
}

// A cell whose square and ball lie on the cell's own place of the board's
// grid, on whole device pixels, paints as a copy of a picture of its kind,
// painted once at the device-pixel ratio. No other cell's shapes reach
// there, so the copy is the very pixels that painting the two shapes gives.
bool BoardView::on_its_place(int cell, const Shape& shape, qreal ratio) const {
  const Orbilan2& game = game_;
  const int column = (cell - 1) % 10 + 1;
  const int row = (cell - 1) / 10 + 1;
  return shape.Left == game.cell_x[column][row] && shape.Top == game.cell_y[column][row] &&
         shape.Width == game.Shape1[0].Width && shape.Height == game.Shape1[0].Height &&
         whole(shape.Left * ratio / twips_per_pixel) &&
         whole(shape.Top * ratio / twips_per_pixel) &&
         whole(shape.Width * ratio / twips_per_pixel) &&
         whole(shape.Height * ratio / twips_per_pixel);
}

const QPixmap& BoardView::tile_of(const Shape& square, const Shape* ball, qreal ratio) {
  const Tile key{to_qcolor(square.BackColor).rgb(),
                 to_qcolor(square.BorderColor).rgb(),
                 ball != nullptr,
                 ball ? to_qcolor(ball->BackColor).rgb() : 0,
                 ball ? to_qcolor(ball->BorderColor).rgb() : 0,
                 ratio};
  auto found = tiles_.constFind(key);
  if (found != tiles_.constEnd()) return *found;
  // Few kinds ever show (square colours times ball colours and borders);
  // a long session of recolouring starts the collection again.
  if (tiles_.size() >= 256) tiles_.clear();
  const QRect bounds = bounds_of(square);
  QPixmap tile(bounds.size() * ratio);
  tile.setDevicePixelRatio(ratio);
  tile.fill(to_qcolor(square.BackColor));
  QPainter painter(&tile);
  painter.scale(pixels_per_twip, pixels_per_twip);
  painter.translate(-square.Left, -square.Top);
  paint_shape(painter, square);
  if (ball) paint_shape(painter, *ball);
  painter.end();
  return *tiles_.insert(key, tile);
}

BoardView::BoardView(QWidget& window, Orbilan2& game) : QWidget(&window), game_(game) {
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
  const Orbilan2& game = game_;
  return unknown_[cell] || !same_picture(game.Shape1[cell], scheduled_[cell].square) ||
         !same_picture(game.Shape2[cell], scheduled_[cell].ball);
}

QRect BoardView::cell_rect(int cell) const {
  const Orbilan2& game = game_;
  QRect rect = bounds_of(game.Shape1[cell]) | bounds_of(game.Shape2[cell]);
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
  const Orbilan2& game = game_;
  // The shapes that reach into the region, in their drawing order, and the
  // cells they belong to.
  std::vector<const Shape*> shapes;
  std::vector<int> cells;
  bool tiled = device.type() <= QTransform::TxScale && device.m22() == ratio &&
               whole(device.dx()) && whole(device.dy());
  QRegion background = region;
  for (int n = 1; n <= 100; ++n) {
    bool reached = false;
    for (const Shape* shape : {&game.Shape1[n], &game.Shape2[n]}) {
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
      const Shape& square = game.Shape1[n];
      const Shape& ball = game.Shape2[n];
      if (square.Visible) {
        const bool over = ball.Visible && ball.drawing_order > square.drawing_order;
        painter.drawPixmap(bounds_of(square).topLeft(),
                           tile_of(square, over ? &ball : nullptr, ratio));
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
  game_.Form_MouseDown(button_code(event->button()), shift_code(event->modifiers()),
                       to_twips(position.x()), to_twips(position.y()));
  // The cursor follows the mouse to the pressed square, and hides: the
  // player is using the mouse now.
  const std::int16_t old_cell = cursor_.cell();
  const bool was_shown = cursor_shown();
  cursor_.place(game_.clicked_cell);
  keyboard_in_use_ = false;
  if (was_shown) update(square_rect(old_cell));
  if (cursor_.cell() != old_cell && hasFocus()) announce_cursor();
  emit pressed();
}

}  // namespace orbilan
