#pragma once

#include <QWidget>

namespace orbilan {

class Orbilan2Window;

// The client area below the menu bar: paints the squares and balls and takes
// the mouse presses over the board.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(Orbilan2Window& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Orbilan2Window& window_;
};

}  // namespace orbilan
