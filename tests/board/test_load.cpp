// The main form as it loads, and the per-turn ball count it takes from the
// settings each time it is activated (the window on screen:
// tests/board/qt/test_load.cpp).

#include <QTest>

#include "tests/board/load_table.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"

using namespace orbilan;

namespace {

// Moves the ball of `from` to the last empty square.
void move_away(Orbilan2& game, int from) {
  int to = 100;
  while (game.Shape2[to].Visible) --to;
  move(game, from, to);
}

}  // namespace

class Load : public QObject {
  Q_OBJECT

 private slots:
  void board_after_load();
  void state_after_load();
  void activation_reads_the_setting_data() { activation_rows(); }
  void activation_reads_the_setting();
  void count_holds_between_activations();
};

void Load::board_after_load() {
  CoreGame fixture;
  const Orbilan2& game = fixture.game();
  for (int n = 1; n <= 100; ++n) {
    const Shape& square = game.Shape1[n];
    const Shape& ball = game.Shape2[n];
    const int column = (n - 1) % 10 + 1;
    const int row = (n - 1) / 10 + 1;
    QVERIFY(square.Visible);
    QCOMPARE(square.BackColor, RGB(128, 128, 128));
    QCOMPARE(square.Left, static_cast<float>(column * 495));
    QCOMPARE(square.Top, static_cast<float>(row * 495));
    QVERIFY(!ball.Visible);
    QCOMPARE(ball.Left, square.Left);
    QCOMPARE(ball.Top, square.Top);
    QCOMPARE(ball.Width, 495.f);
    QCOMPARE(ball.Height, 495.f);
  }
}

void Load::state_after_load() {
  CoreGame fixture;
  const Orbilan2& game = fixture.game();
  QCOMPARE(game.turn_balls, 5);
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::int16_t{5}));
  QCOMPARE(fixture.settings.circles_to_delete, Setting(std::int16_t{4}));
  QCOMPARE(game.score, 0);
  QCOMPARE(game.selected_cell, 0);
  QVERIFY(!game.Timer1.Enabled);
  QCOMPARE(game.Timer1.Interval, 1000);
  QCOMPARE(game.Label1.Caption, "Score: 0");
  QCOMPARE(game.Label2.Caption, "Time: 00:00");
}

void Load::activation_reads_the_setting() {
  QFETCH(QVariant, stored);
  QFETCH(int, turn_balls);
  CoreGame fixture;
  fixture.settings.circles_on_turn = setting_of(stored);
  QCOMPARE(fixture.game().turn_balls, 5);
  fixture.game().Form_Activate();
  QCOMPARE(fixture.game().turn_balls, turn_balls);
}

// A changed setting waits for the next activation: the moves before it place
// the old number of balls.
void Load::count_holds_between_activations() {
  CoreGame fixture;
  Orbilan2& game = fixture.game();
  fixture.settings.circles_to_delete = std::int16_t{11};
  set_board(game, {"1"});
  fixture.settings.circles_on_turn = std::string("3.5");
  move_away(game, 1);
  QCOMPARE(ball_count(game), 1 + 5);
  fixture.settings.circles_on_turn = std::int16_t{2};
  game.Form_Activate();  // the player comes back from another window
  QCOMPARE(game.turn_balls, 2);
  move_away(game, 100);
  QCOMPARE(ball_count(game), 6 + 2);
}

QTEST_GUILESS_MAIN(Load)
#include "test_load.moc"
