// What the board looks like on screen, on an ordinary screen and on one with
// two device pixels per logical pixel: squares with one-pixel borders, round
// balls over them in their colours, the selected ball's white border.

#include <QTest>

#include "board/qt/units.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/rendering.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

class BoardPainting : public QObject {
  Q_OBJECT

 private slots:
  void squares_and_balls_data();
  void squares_and_balls();
};

void BoardPainting::squares_and_balls_data() {
  QTest::addColumn<int>("ratio");
  QTest::newRow("one device pixel per pixel") << 1;
  QTest::newRow("two device pixels per pixel") << 2;
}

void BoardPainting::squares_and_balls() {
  QFETCH(int, ratio);
  GameFixture fixture;
  Orbilan2& game = fixture.game();
  set_board(game, {"1234", "", "", "", "....4321"});
  press(*fixture.window, centre_of(fixture.game(), 3));  // ends as a black border
  press(*fixture.window, centre_of(fixture.game(), 48));
  const QImage image = render_at(*fixture.window->board(), ratio);

  const QColor gray(128, 128, 128);
  const QColor square_border = to_qcolor(window_text);
  const int pitch = 33 * ratio;  // 495 twips
  for (int n = 1; n <= 100; ++n) {
    const int left = ((n - 1) % 10 + 1) * pitch;
    const int top = ((n - 1) / 10 + 1) * pitch;
    const int right = left + pitch - 1;
    const int bottom = top + pitch - 1;
    const int middle = left + pitch / 2;
    const int centre = top + pitch / 2;
    const QString where = QString("square %1").arg(n);
    const Shape& ball = game.Shape2[n];
    // The border, corners included; a ball covers the middle of each side.
    for (const QPoint p :
         {QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom),
          QPoint(left + ratio - 1, top + 5), QPoint(right - ratio + 1, bottom - 5)})
      QVERIFY2(image.pixelColor(p) == square_border, qPrintable(where));
    if (!ball.Visible) {
      for (const QPoint p : {QPoint(middle, top), QPoint(middle, bottom), QPoint(left, centre),
                             QPoint(right, centre)})
        QVERIFY2(image.pixelColor(p) == square_border, qPrintable(where));
    }
    // Inside the border, in the corner: the square's gray, also beside a ball.
    QVERIFY2(image.pixelColor(left + ratio + 1, top + ratio + 1) == gray, qPrintable(where));
    QVERIFY2(image.pixelColor(right - ratio - 1, bottom - ratio - 1) == gray, qPrintable(where));

    const QColor inside = image.pixelColor(middle, centre);
    QVERIFY2(inside == (ball.Visible ? to_qcolor(ball.BackColor) : gray), qPrintable(where));
    if (!ball.Visible || ratio == 1) continue;
    // The circle touches the middle of each side of its square, where its
    // two device pixels wide border is fully covered.
    const QColor border = to_qcolor(ball.BorderColor);
    for (const QPoint p : {QPoint(left + 1, centre), QPoint(right - 1, centre),
                           QPoint(middle, top + 1), QPoint(middle, bottom - 1)})
      QVERIFY2(image.pixelColor(p) == border, qPrintable(where));
  }
  QCOMPARE(game.Shape2[48].BorderColor, white);
  QCOMPARE(game.Shape2[3].BorderColor, black);
}

QTEST_MAIN(BoardPainting)
#include "test_board_painting.moc"
