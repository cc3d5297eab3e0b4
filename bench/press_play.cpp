/*
 * Works out a series of presses on the game's rules without a window, and delivers presses and
 * clock ticks to real widgets to measure them. make_play records which cells each press changes,
 * for a caller to paint or to compare with. press and tick hand over one event, let settle drain
 * the event loop and return the elapsed time with the growth of one shared pixel total. That total
 * stays at zero until count_painted_pixels is called, so a probe calls it before its first
 * measured event.
 */
#include "bench/press_play.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "tests/support/score_file_with.h"

namespace orbilan {

namespace {

constexpr int pitch = 33;  // pixels per square: 495 twips

// The squares start one pitch in from the left and top edges, so cell 1 is centred at 33 + 16 = 49
// both ways and cell 100 at 346.
QPoint centre_of(int cell) {
  return QPoint(((cell - 1) % 10 + 1) * pitch + pitch / 2,
                ((cell - 1) / 10 + 1) * pitch + pitch / 2);
}

// `balls` cells spread over the board (37 and 100 have no common divisor, so
// n * 37 mod 100 runs through every value once), in colours that differ
// from each neighbour's along a row and down a column: no run anywhere.
bool has_ball(int cell, int balls) { return cell * 37 % 100 < balls; }
// The index steps by 2 to the right and by 1 downwards, modulo 4, so diagonal neighbours differ
// too. Cells 1, 2 and 11 get colours 1, 3 and 2.
Colour colour_of(int cell) {
  const int row = (cell - 1) / 10;
  const int column = (cell - 1) % 10;
  return ball_colours[(row + 2 * column) % 4 + 1];
}

}  // namespace

void set_start(Orbilan2& game, int balls) {
  for (int n = 1; n <= 100; ++n) {
    Shape& ball = game.Shape2[n];
    ball.Visible = has_ball(n, balls);
    ball.BackColor = colour_of(n);
    // Element 0 lies outside the loop, so all balls get one and the same border, whatever the
    // presses of the round before did to theirs.
    ball.BorderColor = game.Shape2[0].BorderColor;
  }
  game.selected_cell = 0;
}

BoardLook look_of(const Orbilan2& game) {
  BoardLook look(101);
  for (int n = 1; n <= 100; ++n) {
    const Shape& square = game.Shape1[n];
    const Shape& ball = game.Shape2[n];
    // Without a ball the ball fields keep their defaults, so a colour left in a hidden shape never
    // makes two looks differ.
    look[n] = ball.Visible ? CellLook{square.BackColor, square.BorderColor, true, ball.BackColor,
                                      ball.BorderColor}
                           : CellLook{square.BackColor, square.BorderColor};
  }
  return look;
}

namespace {

long painted_pixels = 0;

class PixelCounter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      // A region's rectangles do not overlap, so their areas add up. They are in logical pixels:
      // at a ratio of 2, one 33 by 33 square counts as 1089 * 4 = 4356.
      const double ratio = static_cast<QWidget*>(watched)->devicePixelRatioF();
      long area = 0;
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
        area += static_cast<long>(rect.width()) * rect.height();
      painted_pixels += std::lround(area * ratio * ratio);
    }
    return false;
  }
};

// Returns the device pixels painted, counted after the last paint, so that
// the paint is done inside the caller and not in a tail call after it.
long press_through_window(QWindow* window, QPoint position) {
  const long before = painted_pixels;
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, position);
  settle();
  return painted_pixels - before;
}

long tick_through_loop(QTimer& timer) {
  const long before = painted_pixels;
  // QTimer emits timeout only for an event that carries its own id, so the timer must be running.
  // Its slots run inside sendEvent; settle then does the repaint they asked for.
  QTimerEvent event(timer.timerId());
  QCoreApplication::sendEvent(&timer, &event);
  settle();
  return painted_pixels - before;
}

}  // namespace

const char* name_of(EventKind kind) {
  switch (kind) {
    case EventKind::select:
      return "select";
    case EventKind::move:
      return "move";
    case EventKind::nothing:
      return "nothing";
    case EventKind::tick:
      return "tick";
  }
  return "";
}

Play play_of(int argc, char* argv[]) {
  const int balls = argc > 1 ? std::atoi(argv[1]) : 20;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 8;
  return make_play(balls, 2, rounds);
}

// One game and one random generator serve all rounds, so the balls a move brings depend on the
// draws before it. A replay must make every press in this order, warm-up included, to get the same
// boards. `balls` must leave at least one full and one empty cell, because both lists are indexed
// modulo their size.
Play make_play(int balls, int warm_up, int rounds) {
  Module1 settings;
  ScriptedBoxes boxes;
  RecordingOpener windows;
  // The game's own generator, from its first draw, as the probed game has it.
  Mt19937Source random;
  TestScoreFile scores;
  Orbilan2 game(settings, boxes, random, windows, scores.file);
  game.Form_Load();
  set_start(game, balls);
  Play play{balls, warm_up, look_of(game), {}};
  for (int r = 0; r < warm_up + rounds; ++r) {
    set_start(game, balls);
    std::vector<int> full;
    std::vector<int> empty;
    for (int n = 1; n <= 100; ++n) (game.Shape2[n].Visible ? full : empty).push_back(n);
    const int row_centre = (r % 10 + 1) * pitch + pitch / 2;
    // The order matters: the first press comes while no ball is selected, and the two between
    // select and move avoid the inside of any square. With 20 balls, round 0 presses empty cell 2,
    // selects the ball of cell 3 and sends it to cell 1.
    const std::pair<EventKind, QPoint> presses[] = {
        {EventKind::nothing, centre_of(empty[(5 * r + 1) % empty.size()])},
        {EventKind::select, centre_of(full[static_cast<std::size_t>(7 * r) % full.size()])},
        {EventKind::nothing, QPoint(2 * pitch, row_centre)},  // the line left of column 2
        {EventKind::nothing, QPoint(8, row_centre)},          // left of the squares
        {EventKind::move, centre_of(empty[static_cast<std::size_t>(3 * r) % empty.size()])},
    };
    std::vector<Press>& round = play.rounds.emplace_back();
    for (const auto& [kind, pixel] : presses) {
      const BoardLook before = look_of(game);
      // At 15 twips per pixel, the line at pixel 66 becomes 990, exactly twice the 495 of a
      // square.
      game.Form_MouseDown(1, 0, static_cast<float>(pixel.x() * 15),
                          static_cast<float>(pixel.y() * 15));
      const BoardLook after = look_of(game);
      Press& press = round.emplace_back(Press{kind, pixel, {}});
      for (int n = 1; n <= 100; ++n) {
        if (!(after[n] == before[n])) press.changes.emplace_back(n, after[n]);
      }
    }
  }
  return play;
}

std::string Tally::report() const {
  std::string text;
  for (int k = 0; k < event_kinds; ++k) {
    text += std::string(name_of(static_cast<EventKind>(k))) + " events " +
            std::to_string(events[k]) + " pixels " + std::to_string(pixels[k]) + " ns " +
            std::to_string(nanoseconds[k]) + "\n";
  }
  return text;
}

// The application owns the filter, so it must exist first. Each call adds another filter, and two
// would count every pixel twice.
void count_painted_pixels() { qApp->installEventFilter(new PixelCounter(qApp)); }

void settle() { QCoreApplication::processEvents(); }

}  // namespace orbilan

// One function per kind, so that callgrind tells them apart.
extern "C" {
__attribute__((noinline)) long orbilan_measured_select(QWindow* window, QPoint position) {
  return orbilan::press_through_window(window, position);
}
__attribute__((noinline)) long orbilan_measured_move(QWindow* window, QPoint position) {
  return orbilan::press_through_window(window, position);
}
__attribute__((noinline)) long orbilan_measured_nothing(QWindow* window, QPoint position) {
  return orbilan::press_through_window(window, position);
}
__attribute__((noinline)) long orbilan_measured_tick(QTimer* timer) {
  return orbilan::tick_through_loop(*timer);
}
__attribute__((noinline)) void orbilan_measured_answers_select(int milliseconds) {
  QTest::qWait(milliseconds);
}
__attribute__((noinline)) void orbilan_measured_answers_move(int milliseconds) {
  QTest::qWait(milliseconds);
}
__attribute__((noinline)) void orbilan_measured_answers_nothing(int milliseconds) {
  QTest::qWait(milliseconds);
}
__attribute__((noinline)) void orbilan_measured_answers_tick(int milliseconds) {
  QTest::qWait(milliseconds);
}
}

namespace orbilan {

EventCost press(EventKind kind, QWidget& board, QPoint pixel, bool measured) {
  QWindow* window = board.window()->windowHandle();
  // The event goes to the top-level window, so the board's own coordinates are shifted by its
  // place there, such as below a menu bar.
  const QPoint position = board.mapTo(board.window(), pixel);
  long painted = 0;
  QElapsedTimer clock;
  clock.start();
  if (!measured) {
    painted = press_through_window(window, position);
  } else {
    switch (kind) {
      case EventKind::select:
        painted = orbilan_measured_select(window, position);
        break;
      case EventKind::move:
        painted = orbilan_measured_move(window, position);
        break;
      case EventKind::nothing:
      case EventKind::tick:  // ticks come through tick(), not here
        painted = orbilan_measured_nothing(window, position);
        break;
    }
  }
  // Read before the release, so that the release adds to neither the time nor the pixels.
  const EventCost cost{painted, static_cast<long>(clock.nsecsElapsed())};
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, position);
  settle();
  return cost;
}

EventCost tick(QTimer& timer, bool measured) {
  QElapsedTimer clock;
  clock.start();
  const long painted = measured ? orbilan_measured_tick(&timer) : tick_through_loop(timer);
  return {painted, static_cast<long>(clock.nsecsElapsed())};
}

void answer_questions(EventKind kind, int milliseconds, bool measured) {
  if (!measured) {
    QTest::qWait(milliseconds);
    return;
  }
  switch (kind) {
    case EventKind::select:
      orbilan_measured_answers_select(milliseconds);
      break;
    case EventKind::move:
      orbilan_measured_answers_move(milliseconds);
      break;
    case EventKind::nothing:
      orbilan_measured_answers_nothing(milliseconds);
      break;
    case EventKind::tick:
      orbilan_measured_answers_tick(milliseconds);
      break;
  }
}

}  // namespace orbilan
