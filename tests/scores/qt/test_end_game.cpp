// End Game through the main window's real button: the name box, the record
// it appends, the game it ends and the Scores window it opens, where it
// opens it. The handler alone: tests/scores/test_end_game.cpp.

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "board/qt/units.h"
#include "scores/qt/scores_window.h"
#include "tests/scores/end_game_table.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/support/score_files.h"
#include "windows/qt/boxes.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

void end_game(GameFixture& fixture) { QTest::mouseClick(fixture.window->Command2, Qt::LeftButton); }

void new_game(GameFixture& fixture) { QTest::mouseClick(fixture.window->Command1, Qt::LeftButton); }

QString main_label(GameFixture& fixture, const char* name) {
  return fixture.window->findChild<QLabel*>(name)->text();
}

ScoresWindow* scores_window(GameFixture& fixture) {
  return qobject_cast<ScoresWindow*>(fixture.window->opener().find(Form::Scores));
}

// Where the Scores window is placed: 1000 twips right of and below the main
// window's outer corner.
QPoint placed_spot(GameFixture& fixture) {
  return fixture.window->frameGeometry().topLeft() + QPoint(to_pixels(1000), to_pixels(1000));
}

// The game is over and the Scores window is open where it belongs.
void verify_game_ended(GameFixture& fixture) {
  const Orbilan2& game = fixture.game();
  QVERIFY(!game.Timer1.Enabled);
  QVERIFY(!fixture.window->timer()->isActive());
  QCOMPARE(game.score, 0);
  QCOMPARE(game.minutes, 0);
  QCOMPARE(game.seconds, 0);
  QCOMPARE(main_label(fixture, "Label1"), QString("Score: 0"));
  QCOMPARE(main_label(fixture, "Label2"), QString("Time: 00:00"));
  QCOMPARE(ball_count(game), 0);
  QCOMPARE(game.selected_cell, 0);
  ScoresWindow* scores = scores_window(fixture);
  QVERIFY(scores);
  QVERIFY(scores->isVisible());
  QCOMPARE(scores->pos(), placed_spot(fixture));
}

// A game under way at 3:07 with 120 points, one ball selected.
void play_to_3_07(GameFixture& fixture) {
  new_game(fixture);
  Orbilan2& game = fixture.game();
  game.score = 120;
  game.minutes = 3;
  game.seconds = 7;
  set_board(game, {"1........."});
  press(*fixture.window, centre_of(fixture.game(), 1));
  QCOMPARE(game.selected_cell, 1);
}

}  // namespace

class EndGame : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void records_the_name_as_typed_data() { name_rows(); }
  void records_the_name_as_typed();
  void records_score_and_time_when_the_box_closes();
  void counts_a_tick_while_the_box_is_open();
  void records_the_time_at_which_game_over_stopped_the_clock();
  void records_0_points_before_any_game();
  void moves_an_open_scores_window_without_rebuilding_it();
  void reports_a_score_that_could_not_be_saved_data() { obstacle_rows(); }
  void reports_a_score_that_could_not_be_saved();
  void asks_through_the_real_input_box();
  void end_game_on_a_full_disk_claims_nothing();
};

void EndGame::init() { remove_score_file(); }
void EndGame::cleanup() {
  remove_score_file();
  for (QWidget* window : QApplication::topLevelWidgets()) delete window;
}

void EndGame::records_the_name_as_typed() {
  QFETCH(QString, typed);
  QFETCH(QByteArray, name);
  GameFixture fixture;
  play_to_3_07(fixture);
  if (!typed.isNull()) fixture.boxes.answers.push_back(typed.toStdString());
  end_game(fixture);

  QCOMPARE(fixture.boxes.shown.back(), name_box);
  if (name.isNull()) {
    // No record; the file is there only because the Scores window's reading
    // creates a missing file, empty.
    QVERIFY(QFileInfo(score_file_name).isFile());
    QCOMPARE(QFileInfo(score_file_name).size(), 0);
  } else {
    QCOMPARE(score_file_bytes(), name + QByteArray::fromHex("780003000700"));
  }
  verify_game_ended(fixture);
}

void EndGame::records_score_and_time_when_the_box_closes() {
  GameFixture fixture;
  play_to_3_07(fixture);
  fixture.boxes.answers = {"Ann"};
  // The box's answer comes after these changes, as if the player's game
  // state were read when the box closes.
  fixture.boxes.while_open = [&] { fixture.game().score = 130; };
  end_game(fixture);
  QCOMPARE(score_file_bytes(), bytes_of(score_record("Ann", 130, 3, 7)));
  // The Scores window, opened afresh, lists it.
  QCOMPARE(accessible_name(scores_window(fixture)->findChild<QLabel*>("Label2")),
           QString("Score\n\n130\n"));
}

void EndGame::counts_a_tick_while_the_box_is_open() {
  GameFixture fixture;
  play_to_3_07(fixture);
  fixture.boxes.answers = {"Ann"};
  // The clock runs on while the player types: its timer ticks once.
  bool ticked = false;
  fixture.boxes.while_open = [&] {
    tick(*fixture.window->timer());
    ticked = fixture.game().seconds == 8;
  };
  end_game(fixture);
  QVERIFY(ticked);
  QCOMPARE(score_file_bytes(), bytes_of(score_record("Ann", 120, 3, 8)));
  verify_game_ended(fixture);
}

void EndGame::records_the_time_at_which_game_over_stopped_the_clock() {
  GameFixture fixture;
  play_to_3_07(fixture);
  Orbilan2& game = fixture.game();
  // A full board but for one square, without a run: the move fills the
  // square it leaves, and the next new ball finds no room.
  QStringList rows;
  for (int row = 0; row < 10; ++row) {
    QString text;
    for (int column = 0; column < 10; ++column) text += QChar('1' + (row + column) % 4);
    rows << text;
  }
  rows[9][9] = '.';
  set_board(game, rows);
  press(*fixture.window, centre_of(fixture.game(), 1));
  fixture.random.values = {draw_for_cell(1), draw_for_colour(1)};
  press(*fixture.window, centre_of(fixture.game(), 100));
  QCOMPARE(fixture.boxes.shown.back(), std::string("MsgBox|Game Over|16|Game Over"));
  QVERIFY(!fixture.window->timer()->isActive());
  const ScoreRecord stopped = score_record("Ann", game.score, game.minutes, game.seconds);
  QCOMPARE(stopped.minutes, 3);

  // Time passes after the game over, and is not counted. This waits on the
  // wall clock, since what it checks is that the real timer has stopped.
  QTest::qWait(1200);
  fixture.boxes.answers = {"Ann"};
  end_game(fixture);
  QCOMPARE(score_file_bytes(), bytes_of(stopped));
  verify_game_ended(fixture);
}

void EndGame::records_0_points_before_any_game() {
  GameFixture fixture;
  fixture.boxes.answers = {"Ann", "Bob"};
  end_game(fixture);
  scores_window(fixture)->close();
  // Twice in a row: each time a record of 0 points.
  end_game(fixture);
  QCOMPARE(score_file_bytes(), bytes_of({score_record("Ann", 0), score_record("Bob", 0)}));
  verify_game_ended(fixture);
  // Never listed.
  QCOMPARE(accessible_name(scores_window(fixture)->findChild<QLabel*>("Label1")),
           QString("Name\n\n"));
}

void EndGame::moves_an_open_scores_window_without_rebuilding_it() {
  write_score_file(bytes_of(score_record("Old", 40, 1, 2)));
  GameFixture fixture;
  fixture.window->score_mnu->trigger();
  QPointer<ScoresWindow> scores = scores_window(fixture);
  QVERIFY(QTest::qWaitForWindowExposed(scores));
  const std::array<std::string, 3> before = {scores->form().text(0), scores->form().text(1),
                                             scores->form().text(2)};
  const QString shown = accessible_name(scores->findChild<QLabel*>("Label1"));
  scores->move(scores->pos() + QPoint(150, 90));
  fixture.window->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), fixture.window.data());

  play_to_3_07(fixture);
  fixture.boxes.answers = {"New"};
  end_game(fixture);
  QCOMPARE(score_file_bytes(),
           bytes_of({score_record("Old", 40, 1, 2), score_record("New", 120, 3, 7)}));
  // The same window, back at its spot, in front, with the same list.
  QCOMPARE(scores_window(fixture), scores.data());
  QCOMPARE(scores->pos(), placed_spot(fixture));
  QTRY_COMPARE(QApplication::activeWindow(), scores.data());
  for (std::size_t k = 0; k < before.size(); ++k) QCOMPARE(scores->form().text(k), before[k]);
  QCOMPARE(accessible_name(scores->findChild<QLabel*>("Label1")), shown);
  verify_game_ended(fixture);
}

void EndGame::reports_a_score_that_could_not_be_saved() {
  QFETCH(QString, obstacle);
  WorkingDirectory working;
  if (obstacle == "folder") QVERIFY(QDir().mkdir(score_file_name));
  if (obstacle == "removed") QVERIFY(QDir().rmdir(working.path()));
  if (obstacle.startsWith('/') || obstacle == "fifo") make_odd_score_file(obstacle);

  GameFixture fixture;
  play_to_3_07(fixture);
  fixture.boxes.answers = {"Ann"};
  end_game(fixture);
  // Then the Scores window says that it could not read the file either.
  QCOMPARE(fixture.boxes.shown.size(), std::size_t{3});
  QCOMPARE(fixture.boxes.shown[0], name_box);
  QCOMPARE(fixture.boxes.shown[1], error_box);
  QVERIFY(fixture.boxes.shown[2].starts_with("MsgBox|Not every game in \"score.dat\""));
  // Nothing was written anywhere, and the game still ended.
  QCOMPARE(QFileInfo(score_file_name).isDir(), obstacle == "folder");
  QVERIFY(!QFileInfo(score_file_name).isFile());
  verify_game_ended(fixture);
  QCOMPARE(accessible_name(scores_window(fixture)->findChild<QLabel*>("Label2")),
           QString("Score\n\n"));
}

void EndGame::asks_through_the_real_input_box() {
  RealBoxesFixture fixture;
  QPointer<Orbilan2Window>& window = fixture.window;

  QString prompt, title, system_title, default_text;
  bool answered = false;
  bool board_has_a_window = false;
  // Types into the box once it is up; its own event loop runs the timer.
  QTimer typist;
  connect(&typist, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box || answered) return;
    prompt = box->labelText();
    title = box->windowTitle();
    system_title = box->windowHandle()->title();
    board_has_a_window = window->board()->internalWinId() != 0;
    default_text = box->textValue();
    QLineEdit* line = box->findChild<QLineEdit*>();
    QTest::keyClicks(line, "  Ann");
    QTest::keyClick(line, Qt::Key_Return);
    answered = true;
  });
  typist.start(20);
  QTest::mouseClick(window->Command2, Qt::LeftButton);
  typist.stop();

  QVERIFY(answered);
  QCOMPARE(prompt, QString("Enter your name:"));
  QCOMPARE(title, QString());
  // An empty title would reach the window system as the program's name.
  QCOMPARE(system_title, QString(" "));
  // The controls of the main window behind it keep drawing into the main
  // window's own: the box gives them no native windows.
  QVERIFY(!board_has_a_window);
  QCOMPARE(default_text, QString());
  QCOMPARE(score_file_bytes(), bytes_of(score_record("  Ann", 0)));
}

// On a full disk End Game leaves a fragment; the Scores window it opens lists
// the whole records only (the boxes and the bytes:
// tests/scores/test_score_faults.cpp).
void EndGame::end_game_on_a_full_disk_claims_nothing() {
  write_score_file(bytes_of({score_record("Ann", 120, 3, 7), score_record("Bob", 50)}));
  FaultyDisk disk(Faults{.disk_space = 10});
  GameFixture fixture({}, &disk);
  fixture.boxes.answers = {"Dee"};
  fixture.game().score = 70;
  end_game(fixture);
  QCOMPARE(fixture.boxes.shown, (std::vector<std::string>{name_box, error_box}));
  const QString names = accessible_name(scores_window(fixture)->findChild<QLabel*>("Label1"));
  QVERIFY2(names.contains("Ann") && !names.contains("Dee"), qPrintable(names));
}

QTEST_MAIN(EndGame)
#include "test_end_game.moc"
