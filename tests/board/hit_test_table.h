#pragma once
// The hit test's table: a point in twips on the board and the cell it
// yields, 111 for none. Some points lie between two pixels (500 twips is
// 33.33 pixels).

#include <QTest>

namespace orbilan {

inline void hit_test_rows() {
  QTest::addColumn<float>("x");
  QTest::addColumn<float>("y");
  QTest::addColumn<int>("cell");
  QTest::newRow("inside the first square") << 500.f << 500.f << 1;
  QTest::newRow("inside the last square") << 5440.f << 5440.f << 100;
  QTest::newRow("column 2, row 4") << 1000.f << 2000.f << 32;
  QTest::newRow("just inside the first square") << 496.f << 496.f << 1;
  QTest::newRow("just left of the line x = 990") << 989.f << 2000.f << 31;
  QTest::newRow("just right of the line x = 990") << 991.f << 2000.f << 32;
  QTest::newRow("on a vertical line") << 990.f << 2000.f << 111;
  QTest::newRow("on a horizontal line") << 1000.f << 1980.f << 111;
  QTest::newRow("on the top-left corner") << 495.f << 495.f << 111;
  QTest::newRow("on the right edge") << 5445.f << 2000.f << 111;
  QTest::newRow("on the bottom edge") << 2000.f << 5445.f << 111;
  QTest::newRow("left of the board") << 300.f << 2000.f << 111;
  QTest::newRow("above the board") << 2000.f << 494.f << 111;
  QTest::newRow("right of the board") << 5446.f << 2000.f << 111;
  QTest::newRow("below the board") << 2000.f << 5460.f << 111;
  // Square 45 spans 2475..2970 both ways; its ball's circle leaves the corners.
  QTest::newRow("top-left corner of square 45") << 2480.f << 2480.f << 45;
  QTest::newRow("top-right corner of square 45") << 2965.f << 2480.f << 45;
  QTest::newRow("bottom-left corner of square 45") << 2480.f << 2965.f << 45;
  QTest::newRow("bottom-right corner of square 45") << 2965.f << 2965.f << 45;
}

}  // namespace orbilan
