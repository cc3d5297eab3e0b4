#pragma once
// The setting that the main form reads each time it is activated: a number,
// or a text from Options, and the per-turn ball count it gives.

#include <QTest>
#include <QVariant>

namespace orbilan {

inline void activation_rows() {
  QTest::addColumn<QVariant>("stored");  // a number, or a text from Options
  QTest::addColumn<int>("turn_balls");
  QTest::newRow("the number 3") << QVariant(3) << 3;
  QTest::newRow("the text 3.5") << QVariant("3.5") << 4;
  QTest::newRow("the text 2.5") << QVariant("2.5") << 2;
  QTest::newRow("the text 7.0") << QVariant("7.0") << 7;
}

}  // namespace orbilan
