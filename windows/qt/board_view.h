#pragma once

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
  // What one shape puts on screen: nothing while it is hidden, else its
  // outline, colours, place and rank in the drawing order.
  struct ShapeLook {
    bool shown = false;
    Outline outline = Outline::Rectangle;
    Colour back = 0;
    Colour border = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int drawing_order = 0;

    bool operator==(const ShapeLook& other) const;
  };
  struct CellLook {
    ShapeLook square;
    ShapeLook ball;

    bool operator==(const CellLook& other) const = default;
  };

  CellLook look_of(int cell) const;
  bool changed(int cell) const;

  Orbilan2Window& window_;
  // Per cell, what the board last scheduled for painting.
  std::array<CellLook, 101> scheduled_{};
  // Cells painted from a look other than the scheduled one (the shapes
  // changed without a refresh): what the screen shows there is not known.
  std::bitset<101> unknown_;
};

}  // namespace orbilan
