// The wait for the score file's lock as the player lives through it in the
// real windows: while another copy of the game holds the lock, End Game's
// wait lets the windows repaint and the clock go on, drops what the player
// presses meanwhile, and shows the wait on the pointer; once the lock is had
// the game is the player's again. When it is the Scores window's reading
// that waits, after End Game, the main window shows the game ended.

#include <fcntl.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "scores/qt/scores_window.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/support/score_files.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// What was seen, or done, while End Game waited.
struct DuringTheWait {
  bool busy = false;
  bool wait_cursor = false;
  bool close_refused = false;
  QString clock_after_tick;
  int clock_paints_after_tick = 0;
  bool ran = false;
};

}  // namespace

class LockWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { remove_score_file(); }
  void cleanup() { remove_score_file(); }

  void the_game_lives_on_while_end_game_waits();
  void the_ended_game_shows_while_the_scores_wait();
};

void LockWaitTest::the_game_lives_on_while_end_game_waits() {
  const QByteArray two_games = bytes_of({score_record("Ann", 120), score_record("Bob", 50)});
  write_score_file(two_games);
  OtherGame other(F_WRLCK);
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  QTest::mouseClick(window.Command1, Qt::LeftButton);  // New Game: the clock runs
  flush_deletions();
  // The clock ticks when the test says, however slowly the machine runs.
  RealTicksHeldBack clock_ticks(*window.timer());
  int ball = 1;
  while (!fixture.game().Shape2[ball].Visible) ++ball;
  auto* clock = window.findChild<QLabel*>("Label2");
  EventCount clock_paints(*clock, QEvent::Paint);
  fixture.boxes.answers = {"Dee", "Eve"};

  // Timers that the wait lets run: the clock ticks, the player presses End
  // Game, a ball and the close box, and the other copy lets go at last. Each
  // goes with the window or the test, should the wait end early.
  DuringTheWait seen;
  QObject this_test;
  QTimer::singleShot(50, &window, [&] { clock_ticks.tick(); });
  QTimer::singleShot(150, &window, [&] {
    seen.ran = true;
    seen.busy = fixture.file.busy();
    seen.wait_cursor = QGuiApplication::overrideCursor() != nullptr &&
                       QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    seen.clock_after_tick = clock->text();
    seen.clock_paints_after_tick = clock_paints.count;
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    press(window, centre_of(fixture.game(), ball));
    seen.close_refused = !window.close();
  });
  QTimer::singleShot(250, &this_test, [&] { other.release(); });
  const int paints_before = clock_paints.count;
  QTest::mouseClick(window.Command2, Qt::LeftButton);

  QVERIFY(seen.ran);
  QVERIFY(seen.busy);
  QVERIFY(seen.wait_cursor);
  // The tick was counted and drawn before the wait was over.
  QCOMPARE(seen.clock_after_tick, QString("Time: 00:01"));
  QVERIFY(seen.clock_paints_after_tick > paints_before);
  // Nothing the player pressed meanwhile ran: one name box, no selection,
  // the window still open.
  QCOMPARE(fixture.boxes.shown, std::vector<std::string>{name_box});
  QCOMPARE(fixture.game().selected_cell, std::int16_t{0});
  QVERIFY(seen.close_refused);
  QVERIFY(window.isVisible());
  // The record went in once the other copy let go, with the time the name
  // box closed at, before the wait; the game is the player's again.
  QCOMPARE(score_file_bytes(), two_games + bytes_of(score_record("Dee", 0)));
  QVERIFY(!fixture.file.busy());
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  QVERIFY(window.opener().find(Form::Scores) != nullptr);
  QTest::mouseClick(window.Command2, Qt::LeftButton);
  QCOMPARE(fixture.boxes.shown, (std::vector<std::string>{name_box, name_box}));
}

void LockWaitTest::the_ended_game_shows_while_the_scores_wait() {
  // The name box cancelled: nothing is saved, and the Scores window's
  // reading waits for the other copy at once.
  OtherGame other(F_WRLCK);
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  QTest::mouseClick(window.Command1, Qt::LeftButton);  // New Game: the clock runs
  flush_deletions();
  fixture.game().minutes = 3;
  fixture.game().seconds = 7;
  fixture.game().Label1.Caption = "Score: 120";
  tick(*window.timer());
  window.refresh();
  QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QString("Score: 120"));
  QCOMPARE(window.findChild<QLabel*>("Label2")->text(), QString("Time: 03:08"));

  // While the list waits, End Game has ended the game: the window shows
  // so, and the clock it stopped does not tick when its second is up.
  bool waiting = false;
  QString score_seen, time_seen;
  QObject this_test;
  QTimer::singleShot(50, &window, [&] {
    waiting = fixture.file.busy();
    score_seen = window.findChild<QLabel*>("Label1")->text();
    time_seen = window.findChild<QLabel*>("Label2")->text();
    tick(*window.timer());
  });
  QTimer::singleShot(150, &this_test, [&] { other.release(); });
  QTest::mouseClick(window.Command2, Qt::LeftButton);

  QVERIFY(waiting);
  QCOMPARE(score_seen, QString("Score: 0"));
  QCOMPARE(time_seen, QString("Time: 00:00"));
  QVERIFY(window.opener().find(Form::Scores) != nullptr);
  QCOMPARE(fixture.game().seconds, std::int16_t{0});
  QCOMPARE(window.findChild<QLabel*>("Label2")->text(), QString("Time: 00:00"));
  QVERIFY(!window.timer()->isActive());
}

QTEST_MAIN(LockWaitTest)
#include "test_lock_wait.moc"
