// The floor the game's start is measured against: a bare Qt main window with
// the same kinds of widgets as the game's (a menu bar, two buttons, a frame
// with two labels, 100 gray squares), ended right after the first paint of its
// painted area. It paints what the game's first paint shows: the board has no
// balls before New Game, so the floor draws no circles either; antialiased
// circles would add about a sixth to the floor and flatter the ratio.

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
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setBrush(Qt::gray);
    for (int n = 0; n < 100; ++n) painter.drawRect(16 + n % 10 * 33, 72 + n / 10 * 33, 32, 32);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu("File");
  file->addAction("New");
  file->addAction("Quit");
  window.menuBar()->addAction("Options");
  auto* area = new Squares;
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
