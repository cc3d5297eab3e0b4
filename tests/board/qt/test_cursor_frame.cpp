// The keyboard cursor's frame as it is drawn: inside its square, clear of
// the square's border, in two tones that stand out on every square colour
// and every ball, on whole device pixels on a HiDPI screen; and nothing of it
// while the keyboard has not been used.

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/keyboard.h"
#include "tests/support/qt/rendering.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// The contrast ratio of two colours, from their relative luminances.
double luminance(const QColor& colour) {
  const auto channel = [](double value) {
    value /= 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
         0.0722 * channel(colour.blue());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ring the frame covers, in device pixels: 3 logical pixels inside the
// square's edges, 2 thick.
bool in_ring(const QPoint& p, const QRect& square, int ratio) {
  const QRect outer((square.left() + 3) * ratio, (square.top() + 3) * ratio,
                    (square.width() - 6) * ratio, (square.height() - 6) * ratio);
  const QRect inner = outer.adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
  return outer.contains(p) && !inner.contains(p);
}

// The squares of the board, without the buttons above them (whose look
// follows the focus).
QImage squares_of(BoardView& board, int ratio) {
  return render_at(board, ratio).copy(33 * ratio, 33 * ratio, 330 * ratio, 330 * ratio);
}

}  // namespace

class CursorFrame : public QObject {
  Q_OBJECT

 private slots:
  void stands_out_inside_its_square_data();
  void stands_out_inside_its_square();
  void absent_until_a_key_is_pressed_data();
  void absent_until_a_key_is_pressed();
};

void CursorFrame::stands_out_inside_its_square_data() {
  QTest::addColumn<int>("ratio");
  QTest::addColumn<QString>("row");     // row 1 of the board; the cursor is on cell 1
  QTest::addColumn<QColor>("squares");  // the colour the Options window gave them
  const QColor gray(128, 128, 128), red(192, 0, 0), green(0, 192, 0);
  for (const int ratio : {1, 2}) {
    const auto row = [&](const char* name, const char* board, const QColor& squares) {
      QTest::addRow("%s, %d device pixels a pixel", name, ratio)
          << ratio << QString(board) << squares;
    };
    row("empty gray square", ".", gray);
    row("green ball", "1", gray);
    row("teal ball", "2", gray);
    row("olive ball", "3", gray);
    row("purple ball", "4", gray);
    row("empty red square", ".", red);
    row("ball on a red square", "4", red);
    row("empty green square", ".", green);
    row("ball on a green square", "1", green);
  }
}

void CursorFrame::stands_out_inside_its_square() {
  QFETCH(int, ratio);
  QFETCH(QString, row);
  QFETCH(QColor, squares);
  GameFixture fixture;
  Orbilan2& game = fixture.game();
  set_board(game, {row.toLatin1().constData()});
  for (int n = 1; n <= 100; ++n)
    game.Shape1[n].BackColor = RGB(squares.red(), squares.green(), squares.blue());
  fixture.window->refresh();
  BoardView* board = fixture.window->board();
  const QImage before = render_at(*board, ratio);

  fixture.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fixture.window));
  key(fixture.window, Qt::Key_Tab);
  key(fixture.window, Qt::Key_Tab);
  QVERIFY(board->cursor_shown());
  QCOMPARE(board->cursor().cell(), 1);
  const QImage after = render_at(*board, ratio);

  const QRect square = board->square_rect(1);
  QCOMPARE(square, QRect(33, 33, 33, 33));
  int dark = 0, light = 0;
  double worst = 100;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      const QPoint p(x, y);
      const QColor drawn = after.pixelColor(p);
      if (!in_ring(p, square, ratio)) {
        // Nothing else changes: not the square's border, not the ball, not
        // the other squares.
        if (drawn != before.pixelColor(p))
          QFAIL(qPrintable(QString("pixel %1, %2 changed outside the frame").arg(x).arg(y)));
        continue;
      }
      // Every pixel of the frame is one of its two tones, none blended.
      QVERIFY2(drawn == QColor(Qt::black) || drawn == QColor(Qt::white),
               qPrintable(QString("pixel %1, %2 is %3").arg(x).arg(y).arg(drawn.name())));
      (drawn == QColor(Qt::black) ? dark : light) += 1;
      const QColor under = before.pixelColor(p);
      worst = std::min(worst, std::max(contrast(Qt::black, under), contrast(Qt::white, under)));
    }
  }
  // Both tones show, in dashes about as long as the gaps between them.
  const int ring = (27 * 27 - 23 * 23) * ratio * ratio;
  QCOMPARE(dark + light, ring);
  QVERIFY(light > ring / 3 && dark > ring / 3);
  // Wherever it lies, one tone or the other stands out at least 3 to 1.
  QVERIFY2(worst >= 3, qPrintable(QString::number(worst)));
  // It starts with a light dash at the corner, then a dark gap.
  QCOMPARE(after.pixelColor(36 * ratio, 36 * ratio), QColor(Qt::white));
  QCOMPARE(after.pixelColor(39 * ratio, 36 * ratio), QColor(Qt::black));
}

void CursorFrame::absent_until_a_key_is_pressed_data() {
  QTest::addColumn<int>("ratio");
  QTest::newRow("one device pixel per pixel") << 1;
  QTest::newRow("two device pixels per pixel") << 2;
}

void CursorFrame::absent_until_a_key_is_pressed() {
  QFETCH(int, ratio);
  GameFixture fixture;
  set_board(fixture.game(), {"1234", "", "", "", "....4321"});
  press(*fixture.window, centre_of(fixture.game(), 3));
  fixture.window->refresh();
  BoardView* board = fixture.window->board();
  const QImage untouched = squares_of(*board, ratio);
  // The board in focus without a key (the window coming back to the front
  // gives it back its focus): nothing shows.
  fixture.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fixture.window));
  board->setFocus(Qt::ActiveWindowFocusReason);
  QVERIFY(board->hasFocus());
  QCOMPARE(squares_of(*board, ratio), untouched);
  // A key shows the frame; a mouse press hides it again.
  key(fixture.window, Qt::Key_Right);
  QVERIFY(squares_of(*board, ratio) != untouched);
  press(*fixture.window, centre_of(fixture.game(), 3));
  QCOMPARE(squares_of(*board, ratio), untouched);
  // Leaving by Tab takes the frame along.
  key(fixture.window, Qt::Key_Right);
  key(fixture.window, Qt::Key_Tab);
  QCOMPARE(squares_of(*board, ratio), untouched);
}

QTEST_MAIN(CursorFrame)
#include "test_cursor_frame.moc"
