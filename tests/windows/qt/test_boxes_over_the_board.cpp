// What the player sees behind a box that opens in the middle of a move: the
// board as the move has left it, so "Game Over" shows over the full board
// with the balls just placed, not over the squares they filled.

#include <QScreen>
#include <QTest>

#include "board/qt/units.h"
#include "tests/support/qt/game_fixture.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

class BoxesOverTheBoard : public QObject {
  Q_OBJECT

 private slots:
  void game_over_shows_the_full_board();
};

void BoxesOverTheBoard::game_over_shows_the_full_board() {
  // Two squares are left once the ball of cell 1 has moved to cell 100; the
  // two new balls fill them and the third finds none.
  GameFixture fixture(
      {draw_for_cell(1), draw_for_colour(1), draw_for_cell(99), draw_for_colour(2)});
  Orbilan2& game = fixture.game();
  set_board(game, {"3123412341", "3412341234", "1234123412", "3412341234", "1234123412",
                   "3412341234", "1234123412", "3412341234", "1234123412", "34123412.."});
  Orbilan2Window& window = *fixture.window;
  const auto shown_at = [&](int cell) {
    const QPoint pixel = window.board()->mapTo(&window, centre_of(window.game(), cell));
    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(pixel);
  };
  press(window, centre_of(window.game(), 1));
  // The selection is on screen before the player makes the move.
  window.repaint();
  QCOMPARE(shown_at(1), to_qcolor(game.Shape2[1].BackColor));
  QCOMPARE(shown_at(99), to_qcolor(game.Shape1[99].BackColor));
  QStringList wrong;
  fixture.boxes.while_open = [&] {
    // The box's own event loop paints what is due; the filled squares show
    // their balls as soon as it has.
    for (const int cell : {1, 99, 100}) {
      const QColor ball = to_qcolor(game.Shape2[cell].BackColor);
      if (!QTest::qWaitFor([&] { return shown_at(cell) == ball; }))
        wrong << QString("cell %1 shows %2").arg(cell).arg(shown_at(cell).name());
    }
  };
  press(window, centre_of(window.game(), 100));
  QCOMPARE(fixture.boxes.shown, std::vector<std::string>{"MsgBox|Game Over|16|Game Over"});
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

QTEST_MAIN(BoxesOverTheBoard)
#include "test_boxes_over_the_board.moc"
