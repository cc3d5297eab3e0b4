// The hit test, through real mouse presses on the board at pixel positions.

#include <QTest>

#include "tests/support/game_fixture.h"
#include "windows/main_window.h"

using namespace orbilan;

class HitTest : public QObject {
  Q_OBJECT

 private slots:
  void press_yields_cell_data();
  void press_yields_cell();
};

void HitTest::press_yields_cell_data() {
  QTest::addColumn<float>("x");
  QTest::addColumn<float>("y");
  QTest::addColumn<int>("cell");
  QTest::newRow("inside the first square") << 510.f << 510.f << 1;
  QTest::newRow("inside the last square") << 5430.f << 5430.f << 100;
  QTest::newRow("column 2, row 4") << 1005.f << 2010.f << 32;
  QTest::newRow("on a vertical line") << 990.f << 2010.f << 111;
  QTest::newRow("on the top-left corner") << 495.f << 495.f << 111;
  QTest::newRow("on the right edge") << 5445.f << 2010.f << 111;
  QTest::newRow("on the bottom edge") << 2010.f << 5445.f << 111;
  QTest::newRow("left of the board") << 300.f << 2010.f << 111;
  QTest::newRow("above the board") << 2010.f << 300.f << 111;
  QTest::newRow("right of the board") << 5460.f << 2010.f << 111;
  QTest::newRow("below the board") << 2010.f << 5460.f << 111;
}

void HitTest::press_yields_cell() {
  QFETCH(float, x);
  QFETCH(float, y);
  QFETCH(int, cell);
  GameFixture fixture;
  press(*fixture.window, pixel_at(x, y));
  QCOMPARE(fixture.game().clicked_cell, cell);
}

QTEST_MAIN(HitTest)
#include "test_hit_test.moc"
