// The anchor a press on the game's board is measured against: a bare Qt
// main window with the same kinds of widgets and a board of the same look
// (gray squares with one-pixel borders, antialiased balls), which repaints
// only the squares a press changes, and a clock label that a timer's tick
// gives the next time. What each press changes comes from the game's rules,
// worked out before the window is shown.
//   orbilan_press_anchor BALLS [ROUNDS]
// Prints what orbilan_press_probe prints.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "bench/press_play.h"
#include "board/qt/units.h"

using namespace orbilan;

namespace {

constexpr int pitch = 33;

class Board final : public QWidget {
 public:
  explicit Board(const BoardLook& start) : cells_(start) { setAttribute(Qt::WA_OpaquePaintEvent); }

  // What the next press changes.
  const Press* next = nullptr;

  void show_look(const BoardLook& look) {
    for (int n = 1; n <= 100; ++n) {
      if (look[n] == cells_[n]) continue;
      cells_[n] = look[n];
      update(cell_rect(n));
    }
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    if (next == nullptr) return;
    for (const auto& [cell, look] : next->changes) {
      cells_[cell] = look;
      update(cell_rect(cell));
    }
  }

  void paintEvent(QPaintEvent* event) override {
    const QRegion& region = event->region();
    QPainter painter(this);
    for (const QRect& rect : region - QRect(pitch, pitch, 10 * pitch, 10 * pitch))
      painter.fillRect(rect, palette().window());
    for (int n = 1; n <= 100; ++n) {
      const QRect rect = cell_rect(n);
      if (!region.intersects(rect)) continue;
      const CellLook& cell = cells_[n];
      const QRectF inside = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(
          QPen(to_qcolor(cell.square_border), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(to_qcolor(cell.square_back));
      painter.drawRect(inside);
      if (!cell.ball) continue;
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(
          QPen(to_qcolor(cell.ball_border), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(to_qcolor(cell.ball_back));
      painter.drawEllipse(inside);
    }
  }

 private:
  static QRect cell_rect(int n) {
    return QRect(((n - 1) % 10 + 1) * pitch, ((n - 1) / 10 + 1) * pitch, pitch, pitch);
  }

  BoardLook cells_;
};

// A label that shows the minutes and seconds its timer has counted.
class Clock final : public QObject {
 public:
  explicit Clock(QLabel& label) : label_(label) {
    timer.setInterval(never_ms);
    connect(&timer, &QTimer::timeout, this, &Clock::tick);
    timer.start();
  }

  QTimer timer;

 private:
  void tick() {
    ++seconds_;
    label_.setText(QString("Time: %1:%2")
                       .arg(seconds_ / 60, 2, 10, QChar('0'))
                       .arg(seconds_ % 60, 2, 10, QChar('0')));
  }

  QLabel& label_;
  int seconds_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const Play play = play_of(argc, argv);

  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu("File");
  file->addAction("New Game");
  file->addAction("Exit");
  window.menuBar()->addAction("Options");
  window.menuBar()->addAction("Score");
  window.menuBar()->addMenu("Help")->addAction("About");
  auto* board = new Board(play.start);
  window.setCentralWidget(board);
  (new QPushButton("New Game", board))->setGeometry(32, 0, 113, 25);
  (new QPushButton("End Game", board))->setGeometry(152, 0, 121, 25);
  auto* frame = new QGroupBox(board);
  frame->setGeometry(368, 32, 89, 225);
  (new QLabel("Score: 0", frame))->setGeometry(8, 16, 79, 17);
  auto* time = new QLabel("Time: 00:00", frame);
  time->setGeometry(8, 40, 79, 17);
  Clock clock(*time);
  window.resize(500, 433);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  count_painted_pixels();
  Tally tally;
  for (int r = 0; r < static_cast<int>(play.rounds.size()); ++r) {
    const bool counted = r >= play.warm_up;
    board->show_look(play.start);
    settle();
    for (const Press& step : play.rounds[r]) {
      board->next = &step;
      const EventCost cost = press(step.kind, *board, step.pixel, counted);
      if (counted) tally.add(step.kind, cost);
    }
    board->next = nullptr;
    const EventCost cost = tick(clock.timer, counted);
    if (counted) tally.add(EventKind::tick, cost);
  }
  std::fputs(tally.report().c_str(), stdout);
  return 0;
}
