#pragma once
// How the board's shapes paint, and pictures of whole cells painted once. A
// cell whose square and ball lie on the cell's own place of the grid, on
// whole device pixels, is painted as a copy of the picture of its kind (a
// tile): no other cell's shapes reach there, so the copy is the very pixels
// that painting its two shapes gives, at a fraction of the cost.

#include <QHash>
#include <QPixmap>
#include <QRect>

#include "board/controls.h"

class QPainter;

namespace orbilan {

// Paints a shape on a painter scaled to twips: its one-pixel border lies
// inside its bounds.
void paint_shape(QPainter& painter, const Shape& shape);
// The logical pixels a shape's drawing touches.
QRect bounds_of(const Shape& shape);

class TileCache {
 public:
  // The picture of `square`, with `ball` painted over it (null for none), at
  // the device-pixel ratio `ratio`: the size of the square's bounds.
  const QPixmap& tile(const Shape& square, const Shape* ball, qreal ratio);

 private:
  // The shapes themselves, moved to the origin, without their drawing order
  // and with their colours as painted, so that every field of a shape that
  // can change its picture is in the key, a field added to Shape as well.
  struct Key {
    Shape square;
    Shape ball;  // a hidden one when no ball shows over the square
    qreal ratio = 1;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed);

  QHash<Key, QPixmap> tiles_;
};

}  // namespace orbilan
