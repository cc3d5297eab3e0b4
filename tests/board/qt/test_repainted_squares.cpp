// What a press repaints: the squares whose square or ball changed and
// nothing else, the main window behind the board never; and the pictures
// those partial paints leave are the very pixels of a full paint, on an
// ordinary screen and on one with two device pixels per pixel.

#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "board/qt/units.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/rendering.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// Every paint event of every widget while it lives, with its region.
class PaintLog final : public QObject {
 public:
  PaintLog() { qApp->installEventFilter(this); }

  struct Paint {
    QString widget;
    QRegion region;
    QPointer<QWidget> painted;
  };
  std::vector<Paint> paints;

  QRegion painted(const QString& widget) const {
    QRegion region;
    for (const Paint& paint : paints) {
      if (paint.widget == widget) region += paint.region;
    }
    return region;
  }
  // What `widget` and the widgets on it painted, in its coordinates.
  QRegion painted_on(QWidget& widget) const {
    QRegion region;
    for (const Paint& paint : paints) {
      if (paint.painted && (paint.painted == &widget || widget.isAncestorOf(paint.painted)))
        region += paint.region.translated(paint.painted->mapTo(&widget, QPoint(0, 0)));
    }
    return region;
  }
  QStringList widgets() const {
    QStringList names;
    for (const Paint& paint : paints) {
      if (!names.contains(paint.widget)) names << paint.widget;
    }
    return names;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QString name = watched->objectName().isEmpty() ? watched->metaObject()->className()
                                                           : watched->objectName();
      paints.push_back(
          {name, static_cast<QPaintEvent*>(event)->region(), static_cast<QWidget*>(watched)});
    }
    return false;
  }
};

// The pixels of cell n's square on the board: 33 pixels a side from
// (column * 33, row * 33).
QRect square_of(int cell) {
  const int column = (cell - 1) % 10 + 1;
  const int row = (cell - 1) / 10 + 1;
  return QRect(pixel_at(static_cast<float>(column * 495), static_cast<float>(row * 495)),
               QSize(33, 33));
}

QRegion squares_of(const QList<int>& cells) {
  QRegion region;
  for (const int n : cells) region += square_of(n);
  return region;
}

// Lets every paint that is due reach the screen.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// The client area's pixels as the screen shows them: the board, with the
// buttons and the score panel over it.
QImage on_screen(Orbilan2Window& window) {
  QWidget& client = *window.centralWidget();
  const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
  return shot.copy(QRect(client.mapTo(&window, QPoint(0, 0)), client.size()))
      .convertToFormat(QImage::Format_RGB32);
}

QString first_difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QString("sizes differ");
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y))
        return QString("pixel (%1, %2): %3 against %4")
            .arg(x)
            .arg(y)
            .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
    }
  }
  return QString();
}

}  // namespace

class RepaintedSquares : public QObject {
  Q_OBJECT

 private slots:
  void press_repaints_what_changed_data();
  void press_repaints_what_changed();
  void partial_paints_equal_a_full_paint_data();
  void partial_paints_equal_a_full_paint();
  void copied_squares_equal_painted_shapes_data();
  void copied_squares_equal_painted_shapes();
  void a_cell_painted_ahead_of_a_refresh_is_painted_again();
};

void RepaintedSquares::press_repaints_what_changed_data() {
  QTest::addColumn<QStringList>("board");
  QTest::addColumn<QList<int>>("pressed_before");  // cells pressed first
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<QList<float>>("random");
  QTest::addColumn<QList<int>>("repainted");

  // The squares' centres as the main form lays them out.
  const CoreGame layout;
  const auto centre_of = [&layout](int cell) { return ::orbilan::centre_of(layout.form, cell); };
  const QStringList two_balls = board_of({{1, "..2"}, {5, ".....3"}});
  QTest::newRow("a select repaints the ball's square")
      << two_balls << QList<int>{} << centre_of(3) << QList<float>{} << QList<int>{3};
  QTest::newRow("selecting another ball repaints both squares")
      << two_balls << QList<int>{3} << centre_of(46) << QList<float>{} << QList<int>{3, 46};
  // Its border turns black and at once white again: nothing to show.
  QTest::newRow("pressing the selected ball again repaints nothing")
      << two_balls << QList<int>{3} << centre_of(3) << QList<float>{} << QList<int>{};
  QTest::newRow("a move repaints both squares and the new balls' squares")
      << two_balls << QList<int>{3} << centre_of(87)
      << QList<float>{draw_for_cell(5),   draw_for_colour(2), draw_for_cell(23), draw_for_colour(3),
                      draw_for_cell(50),  draw_for_colour(4), draw_for_cell(66), draw_for_colour(2),
                      draw_for_cell(100), draw_for_colour(3)}
      << QList<int>{3, 87, 5, 23, 50, 66, 100};
  QTest::newRow("a new ball where the moved ball was repaints that square once")
      << two_balls << QList<int>{3} << centre_of(87)
      << QList<float>{draw_for_cell(3),  draw_for_colour(1), draw_for_cell(23), draw_for_colour(3),
                      draw_for_cell(50), draw_for_colour(4), draw_for_cell(66), draw_for_colour(2),
                      draw_for_cell(99), draw_for_colour(3)}
      << QList<int>{3, 87, 23, 50, 66, 99};
  // The ball lands on square 4 and vanishes with its run: square 4 shows
  // what it showed, the run's squares lose their balls.
  QTest::newRow("a move that closes a run repaints the run, not the square it vanished from")
      << board_of({{1, "222"}, {3, "2"}}) << QList<int>{21} << centre_of(4)
      << QList<float>{draw_for_cell(30), draw_for_colour(1), draw_for_cell(40), draw_for_colour(3),
                      draw_for_cell(50), draw_for_colour(1), draw_for_cell(60), draw_for_colour(3),
                      draw_for_cell(70), draw_for_colour(1)}
      << QList<int>{21, 1, 2, 3, 30, 40, 50, 60, 70};
  QTest::newRow("an empty square with no ball selected repaints nothing")
      << two_balls << QList<int>{} << centre_of(50) << QList<float>{} << QList<int>{};
  QTest::newRow("the line between two squares repaints nothing")
      << two_balls << QList<int>{3} << pixel_at(990, 1485 + 247) << QList<float>{} << QList<int>{};
  QTest::newRow("left of the squares repaints nothing")
      << two_balls << QList<int>{3} << pixel_at(120, 2000) << QList<float>{} << QList<int>{};
  QTest::newRow("below the squares repaints nothing")
      << two_balls << QList<int>{3} << pixel_at(3000, 5600) << QList<float>{} << QList<int>{};
}

void RepaintedSquares::press_repaints_what_changed() {
  QFETCH(QStringList, board);
  QFETCH(QList<int>, pressed_before);
  QFETCH(QPoint, pixel);
  QFETCH(QList<float>, random);
  QFETCH(QList<int>, repainted);
  GameFixture fixture(std::vector<float>(random.begin(), random.end()));
  Orbilan2Window& window = *fixture.window;
  set_board(fixture.game(), board);
  window.refresh();
  for (const int cell : pressed_before) press(window, centre_of(fixture.game(), cell));
  settle();

  PaintLog log;
  press(window, pixel);
  settle();
  QCOMPARE(log.painted("board"), squares_of(repainted));
  if (repainted.isEmpty()) {
    QCOMPARE(log.widgets(), QStringList{});
  } else {
    // Nothing behind the board, and no other widget but a label whose
    // caption changed (the score, after a run).
    for (const QString& widget : log.widgets())
      QVERIFY2(widget == "board" || widget == "Label1", qPrintable(widget));
  }
}

void RepaintedSquares::partial_paints_equal_a_full_paint_data() {
  QTest::addColumn<int>("ratio");
  QTest::newRow("one device pixel per pixel") << 1;
  QTest::newRow("two device pixels per pixel") << 2;
}

void RepaintedSquares::partial_paints_equal_a_full_paint() {
  QFETCH(int, ratio);
  // Moves of every kind: plain, onto the square another ball left, one
  // that closes a run, selections moving the white border around.
  GameFixture fixture({draw_for_cell(30), draw_for_colour(1), draw_for_cell(40), draw_for_colour(3),
                       draw_for_cell(13), draw_for_colour(2), draw_for_cell(99), draw_for_colour(4),
                       draw_for_cell(100), draw_for_colour(1)});
  Orbilan2Window& window = *fixture.window;
  // The board with the buttons and the score panel that lie over it.
  QWidget& client = *window.centralWidget();
  set_board(fixture.game(), board_of({{1, "222.41"}, {2, ".4"}, {3, "2..3"}, {9, "1234"}}));
  window.refresh();
  settle();
  // What the presses' paints leave, painted into a picture of the board one
  // region at a time, as the screen gets them.
  constexpr QImage::Format screen_format = QImage::Format_RGB32;
  QImage partial = render_at(client, ratio, screen_format);
  // The second press closes the run of squares 1 to 4; the moves after the
  // scripted balls take the game's own random balls.
  const QList<int> presses = {21, 4, 12, 91, 81, 82, 82, 7, 24, 60, 6, 95, 50, 13, 1};
  for (const int cell : presses) {
    PaintLog log;
    press(window, centre_of(fixture.game(), cell));
    settle();
    const QRegion region = log.painted_on(client);
    if (!region.isEmpty()) client.render(&partial, region.boundingRect().topLeft(), region);
    const QImage full = render_at(client, ratio, screen_format);
    const QString where = QString("after the press on %1: ").arg(cell);
    QVERIFY2(partial == full, qPrintable(where + first_difference(partial, full)));
    if (ratio == 1) {
      const QImage screen = on_screen(window);
      QVERIFY2(screen == full, qPrintable(where + "on screen, " + first_difference(screen, full)));
    }
  }
  QVERIFY(fixture.game().score >= 40);
}

void RepaintedSquares::copied_squares_equal_painted_shapes_data() {
  partial_paints_equal_a_full_paint_data();
}

void RepaintedSquares::copied_squares_equal_painted_shapes() {
  QFETCH(int, ratio);
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  BoardView& board = *window.board();
  // Every colour with each of the three borders: the template's, black
  // (selected once) and white (selected).
  set_board(fixture.game(), board_of({{1, "1234"}, {2, "1234"}, {3, "1234"}, {10, ".........1"}}));
  for (const int cell : {11, 12, 13, 14, 21, 22, 23, 24})
    press(window, centre_of(fixture.game(), cell));
  for (const int cell : {1, 2, 3, 4}) QCOMPARE(fixture.game().Shape2[cell].BorderColor, menu_text);
  QCOMPARE(fixture.game().Shape2[13].BorderColor, black);
  QCOMPARE(fixture.game().Shape2[24].BorderColor, white);
  // A ball a twip off its square (in the corner, so that it reaches no
  // other square) makes a paint that reaches it draw shape by shape.
  fixture.game().Shape2[100].Left += 1;
  const QImage shapes = render_at(board, ratio, QImage::Format_RGB32);
  QImage copies = shapes;
  copies.fill(Qt::magenta);
  const QRegion elsewhere = QRegion(board.rect()) - square_of(100).adjusted(0, 0, 1, 0);
  board.render(&copies, QPoint(0, 0), elsewhere);
  for (const QRect& rect : elsewhere) {
    const QRect device(rect.topLeft() * ratio, rect.size() * ratio);
    QVERIFY2(copies.copy(device) == shapes.copy(device),
             qPrintable(first_difference(copies.copy(device), shapes.copy(device))));
  }
}

void RepaintedSquares::a_cell_painted_ahead_of_a_refresh_is_painted_again() {
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  Orbilan2& game = fixture.game();
  const QColor gray(128, 128, 128);
  // The shapes change behind the window's back, a paint shows the change,
  // and the shapes change back before the window refreshes.
  game.Shape2[5].Visible = true;
  game.Shape2[5].BackColor = ball_colours[1];
  window.board()->repaint();
  QCOMPARE(on_screen(window).pixelColor(centre_of(game, 5)), to_qcolor(ball_colours[1]));
  game.Shape2[5].Visible = false;
  window.refresh();
  settle();
  QCOMPARE(on_screen(window).pixelColor(centre_of(game, 5)), gray);
}

QTEST_MAIN(RepaintedSquares)
#include "test_repainted_squares.moc"
