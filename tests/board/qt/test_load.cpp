// The main window as it opens, on screen, and the per-turn ball count it
// takes from the settings each time it becomes the active window (the rules
// of both: tests/board/test_load.cpp).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "tests/board/load_table.h"
#include "tests/support/board_play.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// Another window of the game takes the focus, then the player comes back.
void come_back(Orbilan2Window& window) {
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Another window of the game has the focus; the main window has not.
struct Away {
  explicit Away(GameFixture& fixture) {
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other) || fixture.window->isActiveWindow())
      qFatal("the other window did not take the focus");
  }
  QLineEdit other;
};

// One ball on the board, in cell 1, and selected; no run ever vanishes.
void select_a_lone_ball(GameFixture& fixture) {
  fixture.settings.circles_to_delete = std::int16_t{11};
  set_board(fixture.game(), {"1"});
  press(*fixture.window, centre_of(fixture.game(), 1));
}

void activate(Orbilan2Window& window) {
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class Load : public QObject {
  Q_OBJECT

 private slots:
  // The windows that buttons opened go before the settings they show.
  void cleanup() { destroy_all_windows(); }
  void board_after_load();
  void widgets_after_load();
  void activation_reads_the_setting_data() { activation_rows(); }
  void activation_reads_the_setting();
  void returning_press_reads_the_setting_first_data();
  void returning_press_reads_the_setting_first();
  void one_reading_for_each_return_data();
  void one_reading_for_each_return();
};

// On screen: gray in the middle of every square, where a ball would show.
void Load::board_after_load() {
  GameFixture fixture;
  const QImage image = fixture.window->board()->grab().toImage();
  for (int n = 1; n <= 100; ++n)
    QCOMPARE(image.pixelColor(centre_of(fixture.game(), n)), QColor(128, 128, 128));
}

void Load::widgets_after_load() {
  GameFixture fixture;
  QVERIFY(!fixture.window->timer()->isActive());
  QCOMPARE(fixture.window->findChild<QLabel*>("Label1")->text(), "Score: 0");
  QCOMPARE(fixture.window->findChild<QLabel*>("Label2")->text(), "Time: 00:00");
}

void Load::activation_reads_the_setting() {
  QFETCH(QVariant, stored);
  QFETCH(int, turn_balls);
  for (const bool by_event : {true, false}) {
    GameFixture fixture;
    fixture.settings.circles_on_turn = setting_of(stored);
    QCOMPARE(fixture.game().turn_balls, 5);
    if (by_event) {
      QEvent activate(QEvent::WindowActivate);
      QApplication::sendEvent(fixture.window, &activate);
    } else {
      come_back(*fixture.window);
    }
    QCOMPARE(fixture.game().turn_balls, turn_balls);
  }
}

// Without a window manager the window system activates the main window only
// after the press that brings the player back. That press already sees the
// setting chosen in the other window, wherever on the main window it lands.
void Load::returning_press_reads_the_setting_first_data() {
  QTest::addColumn<QString>("target");
  QTest::newRow("an empty square") << "board";
  QTest::newRow("a square beside the board") << "beside the board";
  QTest::newRow("the New Game button") << "Command1";
  QTest::newRow("the End Game button") << "Command2";
  QTest::newRow("the File menu") << "File";
  QTest::newRow("the score label") << "Label1";
}

void Load::returning_press_reads_the_setting_first() {
  QFETCH(QString, target);
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  Orbilan2& game = fixture.game();
  select_a_lone_ball(fixture);
  {
    const Away away(fixture);
    fixture.settings.circles_on_turn = std::string("1.0");
    if (target == "board") {
      press(window, centre_of(game, 100));
      // The move places the one new ball of the new setting.
      QCOMPARE(ball_count(game), 1 + 1);
    } else if (target == "beside the board") {
      press(window, pixel_at(5600, 5600));
    } else if (target == "File") {
      QMenuBar* bar = window.menuBar();
      QAction* File = bar->findChild<QMenu*>("File")->menuAction();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(File).center());
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    } else {
      QWidget* widget = window.findChild<QWidget*>(target);
      QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    QCOMPARE(game.turn_balls, 1);
  }
}

// One reading of the setting for each return, in whichever order the window
// system delivers the press and the activation; a new return reads it again.
void Load::one_reading_for_each_return_data() {
  QTest::addColumn<bool>("press_first");
  QTest::addColumn<QString>("between");  // what the player does elsewhere in between
  QTest::addColumn<int>("turn_balls");   // after the second of the two
  QTest::newRow("activation, then the press") << false << "" << 1;
  QTest::newRow("the press, then the activation") << true << "" << 1;
  // Typing in the other window, or going to yet another one, is a visit of
  // its own: the activation that ends it reads the setting again.
  QTest::newRow("the press, typing elsewhere, then the activation") << true << "typing" << 2;
  QTest::newRow("the press, another window, then the activation") << true << "window" << 2;
}

void Load::one_reading_for_each_return() {
  QFETCH(bool, press_first);
  QFETCH(QString, between);
  QFETCH(int, turn_balls);
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  Orbilan2& game = fixture.game();
  select_a_lone_ball(fixture);
  {
    Away away(fixture);
    fixture.settings.circles_on_turn = std::int16_t{1};
    if (press_first) {
      press(window, centre_of(game, 100));
    } else {
      activate(window);
    }
    // A second reading would give 2: the setting the player never chose.
    fixture.settings.circles_on_turn = std::int16_t{2};
    if (between == "typing") QTest::keyClicks(&away.other, "3");
    if (between == "window") const Away elsewhere(fixture);
    if (press_first) {
      activate(window);
    } else {
      press(window, centre_of(game, 100));
    }
    // The move placed one new ball.
    QCOMPARE(ball_count(game), 1 + 1);
    QCOMPARE(game.turn_balls, turn_balls);
  }
  fixture.settings.circles_on_turn = std::int16_t{3};
  come_back(window);
  QCOMPARE(game.turn_balls, 3);
}

QTEST_MAIN(Load)
#include "test_load.moc"
