// New Game from the button and the menu, and the clock, driven through the
// main window as the player and the timer do.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

void press_new_game(GameFixture& fixture, bool from_menu) {
  if (from_menu)
    fixture.window->New_Game->trigger();
  else
    QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
}

QString score_label(GameFixture& fixture) {
  return control<QLabel>(fixture.window, "Label1")->text();
}
QString time_label(GameFixture& fixture) {
  return control<QLabel>(fixture.window, "Label2")->text();
}

// A game under way: time on the clock, points scored, a ball selected.
void play_a_while(GameFixture& fixture) {
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  tick(*fixture.window->timer(), 75);
  set_board(fixture.game(), {"11.1......", "", "", "", "", "", "", "", "", "....2....."});
  press(*fixture.window, centre_of(fixture.game(), 4));
  press(*fixture.window, centre_of(fixture.game(), 3));  // 1 1 1 in a row: it vanishes
  press(*fixture.window, centre_of(fixture.game(), 95));
}

// Fills the board but for one square and plays into it: Game Over.
void lose_a_game(GameFixture& fixture) {
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  tick(*fixture.window->timer(), 12);
  QStringList full(10, "xxxxxxxxxx");
  full[9] = "xxxxxxxxx.";
  set_board(fixture.game(), full);
  press(*fixture.window, centre_of(fixture.game(), 1));
  press(*fixture.window, centre_of(fixture.game(), 100));
}

}  // namespace

class NewGameTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { destroy_all_windows(); }

  void starts_afresh_data();
  void starts_afresh();
  void clears_the_selection();
  void starting_balls_are_not_checked();
  void clock_counts_data();
  void clock_counts();
  void clock_stops_at_its_last_minute();
  void presses_do_not_hold_the_clock_back();
};

void NewGameTest::starts_afresh_data() {
  QTest::addColumn<bool>("from_menu");
  QTest::addColumn<bool>("after_game_over");
  QTest::newRow("button, mid-game") << false << false;
  QTest::newRow("menu, mid-game") << true << false;
  QTest::newRow("button, after Game Over") << false << true;
  QTest::newRow("menu, after Game Over") << true << true;
}

void NewGameTest::starts_afresh() {
  QFETCH(bool, from_menu);
  QFETCH(bool, after_game_over);
  GameFixture fixture;
  QTimer& timer = *fixture.window->timer();
  if (after_game_over) {
    lose_a_game(fixture);
    QCOMPARE(fixture.boxes.shown.back(), "MsgBox|Game Over|16|Game Over");
    QVERIFY(!timer.isActive());
    QCOMPARE(time_label(fixture), "Time: 00:12");
  } else {
    play_a_while(fixture);
    QVERIFY(score_label(fixture) != "Score: 0");
    QCOMPARE(time_label(fixture), "Time: 01:15");
  }
  const std::size_t boxes = fixture.boxes.shown.size();

  press_new_game(fixture, from_menu);

  QCOMPARE(score_label(fixture), "Score: 0");
  QCOMPARE(time_label(fixture), "Time: 00:00");
  QCOMPARE(fixture.game().score, 0);
  QCOMPARE(ball_count(fixture.game()), 5);
  QVERIFY(fixture.window->opener().find(Form::levels));
  QCOMPARE(fixture.boxes.shown.size(), boxes);  // nothing recorded, nothing asked
  QVERIFY(timer.isActive());
  QCOMPARE(timer.interval(), 1000);
  tick(timer);
  QCOMPARE(time_label(fixture), "Time: 00:01");
}

void NewGameTest::clears_the_selection() {
  GameFixture fixture;
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  set_board(fixture.game(), {"3........."});
  press(*fixture.window, centre_of(fixture.game(), 1));
  QCOMPARE(fixture.game().Shape2[1].BorderColor, white);

  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  QCOMPARE(fixture.game().selected_cell, 0);
  QCOMPARE(fixture.game().Shape2[1].BorderColor, black);
  // A press on an empty square moves nothing: no ball comes out of the
  // square the reset emptied.
  const QStringList board = board_text(fixture.game());
  int empty = 1;
  while (fixture.game().Shape2[empty].Visible) ++empty;
  press(*fixture.window, centre_of(fixture.game(), empty));
  QCOMPARE(board_text(fixture.game()), board);
}

void NewGameTest::starting_balls_are_not_checked() {
  // Three balls of colour 1 side by side in the top row, two apart.
  GameFixture fixture({draw_for_cell(1), draw_for_colour(1), draw_for_cell(2), draw_for_colour(1),
                       draw_for_cell(3), draw_for_colour(1), draw_for_cell(55), draw_for_colour(2),
                       draw_for_cell(78), draw_for_colour(3)});
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  QCOMPARE(fixture.settings.circles_to_delete.to_int16(), std::int16_t{3});
  const QStringList expected = {"111.......", "..........", "..........", "..........",
                                "..........", "....2.....", "..........", ".......3..",
                                "..........", ".........."};
  QCOMPARE(board_text(fixture.game()), expected);
  QCOMPARE(score_label(fixture), "Score: 0");
}

void NewGameTest::clock_counts_data() {
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QString>("shown");
  QTest::newRow("one second") << 1 << "Time: 00:01";
  QTest::newRow("59 seconds") << 59 << "Time: 00:59";
  QTest::newRow("a minute") << 60 << "Time: 01:00";
  QTest::newRow("ten minutes and a second") << 601 << "Time: 10:01";
  QTest::newRow("100 minutes") << 6000 << "Time: 100:00";
}

void NewGameTest::clock_counts() {
  QFETCH(int, ticks);
  QFETCH(QString, shown);
  GameFixture fixture;
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  tick(*fixture.window->timer(), ticks);
  QCOMPARE(time_label(fixture), shown);
}

void NewGameTest::clock_stops_at_its_last_minute() {
  GameFixture fixture;
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  // Two million ticks would take too long: the clock is set to the
  // second before its last.
  fixture.game().minutes = 32767;
  fixture.game().seconds = 58;
  tick(*fixture.window->timer());
  QCOMPARE(time_label(fixture), "Time: 32767:59");
  tick(*fixture.window->timer(), 3);
  QCOMPARE(time_label(fixture), "Time: 32767:59");
  QCOMPARE(fixture.game().minutes, 32767);
  QCOMPARE(fixture.game().seconds, 59);
}

void NewGameTest::presses_do_not_hold_the_clock_back() {
  // The real timer, in real time: a player who presses the board more often
  // than once a second must still see the seconds go by.
  GameFixture fixture;
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  for (int k = 0; k < 6; ++k) {
    QTest::qWait(250);
    press(*fixture.window, pixel_at(300, 300));  // beside the board: nothing happens
  }
  QVERIFY2(time_label(fixture) != "Time: 00:00", "no tick in 1.5 seconds of presses");
}

QTEST_MAIN(NewGameTest)
#include "test_new_game.moc"
