// A game over stops the real clock, and a move that leaves a square free
// keeps it running: the main window's timer follows the game's. The same
// moves on the handlers alone are in tests/board/test_new_balls.cpp.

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

void GameOverClock::game_over_with_two_squares_left() {
  // Ball 50 goes to square 3; squares 4 and 50 take the turn's first two
  // balls, which finish a run in row 1; the third finds no square.
  GameFixture fixture({draw_for_cell(4), draw_for_colour(1), draw_for_cell(50), draw_for_colour(2),
                       draw_for_cell(2), draw_for_colour(3), draw_for_cell(3), draw_for_colour(4),
                       draw_for_cell(4), draw_for_colour(1), draw_for_cell(5), draw_for_colour(2)});
  Orbilan2& game = fixture.game();
  set_board(game, board_of({{1, "11.."}, {5, "xxxxxxxxx1"}}, 'x'));
  game.Timer1.Enabled = true;
  fixture.window->refresh();

  QStringList seen_in_the_box;
  bool clock_on_in_the_box = false;
  fixture.dialogs.while_open = [&] {
    seen_in_the_box = board_text(game);
    clock_on_in_the_box = game.Timer1.Enabled;
  };
  move(*fixture.window, 50, 3);

  QCOMPARE(fixture.dialogs.shown, std::vector<std::string>{game_over});
  QCOMPARE(fixture.random.draws, 4);
  // The box came before the clock stopped and before the line check.
  QVERIFY(clock_on_in_the_box);
  QCOMPARE(seen_in_the_box, board_of({{1, "1111"}, {5, "xxxxxxxxx2"}}, 'x'));
  QVERIFY(!game.Timer1.Enabled);
  QVERIFY(!fixture.window->timer()->isActive());
  QCOMPARE(board_text(game), board_of({{1, "...."}, {5, "xxxxxxxxx2"}}, 'x'));
  QCOMPARE(game.score, 40);
  QCOMPARE(game.Label1.Caption, "Score: 40");

  // The board stays live: the next move fills the freed squares and ends in
  // a second game over, the clock still off.
  fixture.dialogs.while_open = nullptr;
  move(*fixture.window, 5, 1);
  QCOMPARE(fixture.dialogs.shown, (std::vector<std::string>{game_over, game_over}));
  QCOMPARE(board_text(game), board_of({{1, "x3412"}, {5, "xxxxxxxxx2"}}, 'x'));
  QVERIFY(!game.Timer1.Enabled);
  QVERIFY(!fixture.window->timer()->isActive());
}

void GameOverClock::exactly_five_squares_left_is_no_game_over() {
  GameFixture fixture({draw_for_cell(1), draw_for_colour(2), draw_for_cell(3), draw_for_colour(3),
                       draw_for_cell(4), draw_for_colour(4), draw_for_cell(5), draw_for_colour(2),
                       draw_for_cell(6), draw_for_colour(3)});
  Orbilan2& game = fixture.game();
  set_board(game, board_of({{1, "1....."}}, 'x'));
  game.Timer1.Enabled = true;
  fixture.window->refresh();
  move(*fixture.window, 1, 2);
  QVERIFY(fixture.dialogs.shown.empty());
  QCOMPARE(fixture.random.draws, 10);
  QCOMPARE(board_text(game), board_of({{1, "213423"}}, 'x'));
  QVERIFY(game.Timer1.Enabled);
  QVERIFY(fixture.window->timer()->isActive());
}

QTEST_MAIN(GameOverClock)
#include "test_game_over_clock.moc"
