// A game over stops the real clock, and a move that leaves room for its new
// balls keeps it running: the main window's timer follows the game's. The
// boards and boxes of the same moves: tests/board/test_new_balls.cpp.

#include <QTest>
#include <QTimer>

#include "tests/support/board_play.h"
#include "tests/support/qt/game_fixture.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

const std::string game_over = "MsgBox|Game Over|16|Game Over";

}  // namespace

class GameOverClock : public QObject {
  Q_OBJECT

 private slots:
  void game_over_with_two_squares_left();
  void exactly_five_squares_left_is_no_game_over();
};

// Ball 50 goes to square 3; squares 4 and 50 take the turn's first two
// balls, and the third finds no square: Game Over stops the timer. The next
// move ends in a second Game Over, the timer still off.
void GameOverClock::game_over_with_two_squares_left() {
  GameFixture fixture({draw_for_cell(4), draw_for_colour(1), draw_for_cell(50), draw_for_colour(2),
                       draw_for_cell(2), draw_for_colour(3), draw_for_cell(3), draw_for_colour(4),
                       draw_for_cell(4), draw_for_colour(1), draw_for_cell(5), draw_for_colour(2)});
  set_board(fixture.game(), board_of({{1, "11.."}, {5, "xxxxxxxxx1"}}, 'x'));
  fixture.game().Timer1.Enabled = true;
  fixture.window->refresh();
  QVERIFY(fixture.window->timer()->isActive());

  move(*fixture.window, 50, 3);
  QCOMPARE(fixture.boxes.shown, std::vector<std::string>{game_over});
  QVERIFY(!fixture.window->timer()->isActive());

  move(*fixture.window, 5, 1);
  QCOMPARE(fixture.boxes.shown, (std::vector<std::string>{game_over, game_over}));
  QVERIFY(!fixture.window->timer()->isActive());
}

// Five squares left take the five new balls: no Game Over, the timer runs on.
void GameOverClock::exactly_five_squares_left_is_no_game_over() {
  GameFixture fixture({draw_for_cell(1), draw_for_colour(2), draw_for_cell(3), draw_for_colour(3),
                       draw_for_cell(4), draw_for_colour(4), draw_for_cell(5), draw_for_colour(2),
                       draw_for_cell(6), draw_for_colour(3)});
  set_board(fixture.game(), board_of({{1, "1....."}}, 'x'));
  fixture.game().Timer1.Enabled = true;
  fixture.window->refresh();
  move(*fixture.window, 1, 2);
  QVERIFY(fixture.boxes.shown.empty());
  QCOMPARE(fixture.random.draws, 10);
  QVERIFY(fixture.window->timer()->isActive());
}

QTEST_MAIN(GameOverClock)
#include "test_game_over_clock.moc"
