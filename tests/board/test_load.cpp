// The main window as it opens, and the per-turn ball count it takes from
// the settings each time it becomes the active window.

#include <QLabel>
#include <QTest>
#include <QTimer>

#include "tests/support/board_play.h"
#include "tests/support/game_fixture.h"
#include "windows/qt/main_window.h"
#include "windows/qt/units.h"

using namespace orbilan;

namespace {

// Moves the ball of `from` to the last empty square.
void move_away(GameFixture& fixture, int from) {
  int to = 100;
  while (fixture.game().Shape2[to].Visible) --to;
  move(*fixture.window, from, to);
}

// Another window of the game takes the focus, then the player comes back.
void come_back(Orbilan2Window& window) {
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class Load : public QObject {
  Q_OBJECT

 private slots:
  void board_after_load();
  void state_after_load();
  void activation_reads_the_setting_data();
  void activation_reads_the_setting();
  void count_holds_between_activations();
};

void Load::board_after_load() {
  GameFixture fixture;
  const Orbilan2& game = fixture.game();
  const QImage image = fixture.window->board()->grab().toImage();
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
    // On screen: gray in the middle of every square, where a ball would show.
    QCOMPARE(image.pixelColor(centre_of(n)), QColor(128, 128, 128));
  }
}

void Load::state_after_load() {
  GameFixture fixture;
  const Orbilan2& game = fixture.game();
  QCOMPARE(game.turn_balls, 5);
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::int16_t{5}));
  QCOMPARE(fixture.settings.circles_to_delete, Setting(std::int16_t{4}));
  QCOMPARE(game.score, 0);
  QCOMPARE(game.selected_cell, 0);
  QVERIFY(!game.Timer1.Enabled);
  QCOMPARE(game.Timer1.Interval, 1000);
  QVERIFY(!fixture.window->timer()->isActive());
  QCOMPARE(game.Label1.Caption, "Score: 0");
  QCOMPARE(game.Label2.Caption, "Time: 00:00");
  QCOMPARE(fixture.window->findChild<QLabel*>("Label1")->text(), "Score: 0");
  QCOMPARE(fixture.window->findChild<QLabel*>("Label2")->text(), "Time: 00:00");
}

void Load::activation_reads_the_setting_data() {
  QTest::addColumn<QVariant>("stored");  // a number, or a text from Options
  QTest::addColumn<int>("turn_balls");
  QTest::newRow("the number 3") << QVariant(3) << 3;
  QTest::newRow("the text 3.5") << QVariant("3.5") << 4;
  QTest::newRow("the text 2.5") << QVariant("2.5") << 2;
  QTest::newRow("the text 7.0") << QVariant("7.0") << 7;
}

void Load::activation_reads_the_setting() {
  QFETCH(QVariant, stored);
  QFETCH(int, turn_balls);
  for (const bool by_event : {true, false}) {
    GameFixture fixture;
    fixture.settings.circles_on_turn = stored.typeId() == QMetaType::QString
                                           ? Setting(stored.toString().toStdString())
                                           : Setting(static_cast<std::int16_t>(stored.toInt()));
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

// A changed setting waits for the next activation: the moves before it place
// the old number of balls.
void Load::count_holds_between_activations() {
  GameFixture fixture;
  Orbilan2& game = fixture.game();
  fixture.settings.circles_to_delete = std::int16_t{11};
  set_board(game, {"1"});
  fixture.settings.circles_on_turn = std::string("3.5");
  move_away(fixture, 1);
  QCOMPARE(ball_count(game), 1 + 5);
  fixture.settings.circles_on_turn = std::int16_t{2};
  come_back(*fixture.window);
  QCOMPARE(game.turn_balls, 2);
  move_away(fixture, 100);
  QCOMPARE(ball_count(game), 6 + 2);
}

QTEST_MAIN(Load)
#include "test_load.moc"
