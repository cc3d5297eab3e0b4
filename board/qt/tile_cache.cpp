#include "board/qt/tile_cache.h"

#include <QPainter>

#include "board/qt/units.h"

namespace orbilan {

namespace {

// A shape as its tile knows it: where it lies and when it is drawn are the
// cell's, not the picture's, and two colour values that paint alike are one.
Shape as_drawn(Shape shape) {
  shape.Left = 0;
  shape.Top = 0;
  shape.drawing_order = 0;
  shape.BackColor = painted_colour(shape.BackColor);
  shape.BorderColor = painted_colour(shape.BorderColor);
  return shape;
}

}  // namespace

void paint_shape(QPainter& painter, const Shape& shape) {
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

QRect bounds_of(const Shape& shape) {
  return covering_pixels(shape.Left, shape.Top, shape.Width, shape.Height);
}

// The key is compared whole; the hash takes the fields that tell the
// board's tiles apart, and one it leaves out costs a collision, never a
// wrong picture.
size_t qHash(const TileCache::Key& key, size_t seed) {
  return qHashMulti(seed, key.square.BackColor, key.square.BorderColor, key.ball.Visible,
                    key.ball.BackColor, key.ball.BorderColor, key.ratio);
}

const QPixmap& TileCache::tile(const Shape& square, const Shape* ball, qreal ratio) {
  const Key key{as_drawn(square), ball ? as_drawn(*ball) : Shape{}, ratio};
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

}  // namespace orbilan
