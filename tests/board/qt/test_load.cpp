// The main window as it opens, on screen, and the per-turn ball count it
// takes from the settings each time it becomes the active window (the rules
// of both: tests/board/test_load.cpp).

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "tests/board/load_table.h"
#include "tests/support/board_play.h"
#include "tests/support/qt/game_fixture.h"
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

}  // namespace

class Load : public QObject {
  Q_OBJECT

 private slots:
  void board_after_load();
  void widgets_after_load();
  void activation_reads_the_setting_data() { activation_rows(); }
  void activation_reads_the_setting();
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

QTEST_MAIN(Load)
#include "test_load.moc"
