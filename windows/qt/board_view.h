#pragma once

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <array>
#include <bitset>
#include <vector>

#include "board/controls.h"

namespace orbilan {

class Orbilan2Window;

// The client area below the menu bar: paints the squares and balls and takes
// the mouse presses over the board.
//
// A press repaints only the cells whose square or ball looks different from
// what the board last put on screen: the board keeps, per cell, the look of
// its two shapes as it last scheduled them for painting, and schedules only
// the cells that differ. It paints opaquely, its own background included, so
// nothing behind it is painted again.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(Orbilan2Window& window);

  // The cells whose shapes look different now from what the board last
  // scheduled for painting, in cell order.
  std::vector<int> changed_cells() const;
  // The pixels of the board that cell n's shapes cover, now or as last
  // scheduled (the same rectangle while the shapes keep their places).
  QRect cell_rect(int cell) const;
  // Schedules the paint of the changed cells alone, takes their looks as
  // painted, and returns them.
  std::vector<int> update_changed_cells();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // What a cell's two shapes looked like when last scheduled for painting.
  struct CellLook {
    Shape square;
    Shape ball;
  };

  // A kind of cell as painted once: its square's colours, and its ball's when
  // the ball shows over the square, at a device-pixel ratio.
  struct Tile {
    QRgb square_back;
    QRgb square_border;
    bool ball;
    QRgb ball_back;
    QRgb ball_border;
    qreal ratio;
    bool operator==(const Tile& other) const = default;
  };
  friend size_t qHash(const Tile& tile, size_t seed);

  bool changed(int cell) const;
  // Whether a shape of this cell lies on the cell's place of the grid, its
  // edges on whole device pixels.
  bool on_its_place(int cell, const Shape& shape, qreal ratio) const;
  // The picture of a square with the ball over it, or with none.
  const QPixmap& tile_of(const Shape& square, const Shape* ball, qreal ratio);

  Orbilan2Window& window_;
  // Per cell, what the board last scheduled for painting.
  std::array<CellLook, 101> scheduled_{};
  // Cells painted from a look other than the scheduled one (the shapes
  // changed without a refresh): what the screen shows there is not known.
  std::bitset<101> unknown_;
  QHash<Tile, QPixmap> tiles_;
};

}  // namespace orbilan
