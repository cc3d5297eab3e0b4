// The floor the game's start is measured against: a bare Qt main window with
// the same kinds of widgets as the game's (a menu bar, two buttons, a frame
// with two labels, 100 gray squares and 100 circles), ended right after the
// first paint of its painted area.
//   orbilan_floor_probe [--squares-only]
// The game's first paint shows no balls (the board is empty before New Game),
// so --squares-only gives the floor of exactly what the game paints; the
// antialiased circles cost the full floor about a sixth of its instructions.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "bench/first_paint.h"

namespace {

class Squares final : public QWidget {
 public:
  explicit Squares(bool with_circles) : with_circles_(with_circles) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setBrush(Qt::gray);
    for (int n = 0; n < 100; ++n) painter.drawRect(16 + n % 10 * 33, 72 + n / 10 * 33, 32, 32);
    if (!with_circles_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    for (int n = 0; n < 100; ++n) painter.drawEllipse(16 + n % 10 * 33, 72 + n / 10 * 33, 32, 32);
  }

 private:
  bool with_circles_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const bool with_circles = !QApplication::arguments().contains("--squares-only");
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu("File");
  file->addAction("New");
  file->addAction("Quit");
  window.menuBar()->addAction("Options");
  auto* area = new Squares(with_circles);
  window.setCentralWidget(area);
  (new QPushButton("New", area))->setGeometry(32, 0, 113, 25);
  (new QPushButton("End", area))->setGeometry(152, 0, 121, 25);
  auto* frame = new QGroupBox(area);
  frame->setGeometry(368, 32, 89, 225);
  (new QLabel("Score: 0", frame))->setGeometry(8, 16, 79, 17);
  (new QLabel("Time: 00:00", frame))->setGeometry(8, 40, 79, 17);
  window.resize(500, 410);
  window.show();
  orbilan::quit_after_first_paint(*area);
  return application.exec();
}
