// End Game through the main form's handler: the name box, the record it
// appends, the game it ends and the Scores window it asks for. The real
// button, the real box and the Scores window on screen:
// tests/scores/qt/test_end_game.cpp.

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "tests/scores/end_game_table.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"
#include "tests/support/score_files.h"

using namespace orbilan;

namespace {

// The game is over and the Scores window was asked for.
void verify_game_ended(CoreGame& core) {
  const Orbilan2& game = core.game();
  QVERIFY(!game.Timer1.Enabled);
  QCOMPARE(game.score, 0);
  QCOMPARE(game.minutes, 0);
  QCOMPARE(game.seconds, 0);
  QCOMPARE(game.Label1.Caption, "Score: 0");
  QCOMPARE(game.Label2.Caption, "Time: 00:00");
  QCOMPARE(ball_count(game), 0);
  QCOMPARE(game.selected_cell, 0);
  QVERIFY(!core.opener.opened.empty());
  QCOMPARE(core.opener.opened.back(), Form::Scores);
}

// A game under way at 3:07 with 120 points, one ball selected.
void play_to_3_07(CoreGame& core) {
  Orbilan2& game = core.game();
  game.Command1_Click();
  game.score = 120;
  game.minutes = 3;
  game.seconds = 7;
  set_board(game, {"1........."});
  press_cell(game, 1);
  QCOMPARE(game.selected_cell, 1);
}

}  // namespace

class EndGame : public QObject {
  Q_OBJECT

 private slots:
  void init() { remove_score_file(); }
  void cleanup() { remove_score_file(); }

  void records_the_name_as_typed_data() { name_rows(); }
  void records_the_name_as_typed();
  void writes_nothing_for_no_name();
  void records_score_and_time_when_the_box_closes();
  void counts_a_tick_while_the_box_is_open();
  void records_0_points_before_any_game();
  void reports_a_score_that_could_not_be_saved_data() { obstacle_rows(); }
  void reports_a_score_that_could_not_be_saved();
};

void EndGame::records_the_name_as_typed() {
  QFETCH(QString, typed);
  QFETCH(QByteArray, name);
  CoreGame core;
  play_to_3_07(core);
  if (!typed.isNull()) core.boxes.answers.push_back(typed.toStdString());
  core.game().Command2_Click();

  QCOMPARE(core.boxes.shown.back(), name_box);
  if (name.isNull())
    QVERIFY(!QFileInfo::exists(score_file_name));
  else
    QCOMPARE(score_file_bytes(), name + QByteArray::fromHex("780003000700"));
  verify_game_ended(core);
}

void EndGame::writes_nothing_for_no_name() {
  // The opener looks for the file when the Scores window is to open: End
  // Game itself has not made it.
  for (const std::string answer : {"", "   "}) {
    CoreGame core;
    bool file_there = true;
    core.opener.on_open = [&](Form) { file_there = QFile::exists(score_file_name); };
    core.boxes.answers = {answer};
    core.game().Command2_Click();
    QCOMPARE(core.boxes.shown, std::vector<std::string>{name_box});
    QCOMPARE(core.opener.opened, std::vector<Form>{Form::Scores});
    QVERIFY(!file_there);
  }
}

void EndGame::records_score_and_time_when_the_box_closes() {
  CoreGame core;
  play_to_3_07(core);
  core.boxes.answers = {"Ann"};
  // The box's answer comes after these changes, as if the player's game
  // state were read when the box closes.
  core.boxes.while_open = [&] { core.game().score = 130; };
  core.game().Command2_Click();
  QCOMPARE(score_file_bytes(), bytes_of(score_record("Ann", 130, 3, 7)));
  verify_game_ended(core);
}

void EndGame::counts_a_tick_while_the_box_is_open() {
  CoreGame core;
  play_to_3_07(core);
  core.boxes.answers = {"Ann"};
  // The clock runs on while the player types: one tick.
  core.boxes.while_open = [&] { core.game().Timer1_Timer(); };
  core.game().Command2_Click();
  QCOMPARE(score_file_bytes(), bytes_of(score_record("Ann", 120, 3, 8)));
  verify_game_ended(core);
}

void EndGame::records_0_points_before_any_game() {
  CoreGame core;
  core.boxes.answers = {"Ann", "Bob"};
  // Twice in a row: each time a record of 0 points.
  core.game().Command2_Click();
  core.game().Command2_Click();
  QCOMPARE(score_file_bytes(), bytes_of({score_record("Ann", 0), score_record("Bob", 0)}));
  QCOMPARE(core.opener.opened, (std::vector<Form>{Form::Scores, Form::Scores}));
  verify_game_ended(core);
}

void EndGame::reports_a_score_that_could_not_be_saved() {
  QFETCH(QString, obstacle);
  WorkingDirectory working;
  if (obstacle == "folder") QVERIFY(QDir().mkdir(score_file_name));
  if (obstacle == "removed") QVERIFY(QDir().rmdir(working.path()));
  if (obstacle.startsWith('/') || obstacle == "fifo") make_odd_score_file(obstacle);

  CoreGame core;
  play_to_3_07(core);
  core.boxes.answers = {"Ann"};
  core.game().Command2_Click();
  QCOMPARE(core.boxes.shown.back(), error_box);
  QCOMPARE(core.boxes.shown.end()[-2], name_box);
  // Nothing was written anywhere, and the game still ended.
  QCOMPARE(QFileInfo(score_file_name).isDir(), obstacle == "folder");
  QVERIFY(!QFileInfo(score_file_name).isFile());
  verify_game_ended(core);
}

QTEST_GUILESS_MAIN(EndGame)
#include "test_end_game.moc"
