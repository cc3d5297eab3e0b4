// The game's random numbers: the same sequence in every run, and integers
// rounded half to even.

#include <QTest>

#include "board/random.h"

using namespace orbilan;

// Checks how a draw becomes an integer, by scaling it and rounding a half to the even neighbour,
// and then the sequence of draws itself. The arithmetic tests are table-driven: Qt Test runs a
// _data slot first, then the slot of the same name once per row. The sequence test steps a new
// generator and the process-wide one side by side, so no other test here may draw from
// process_random().
class Random : public QObject {
  Q_OBJECT

 private slots:
  void round_half_even_data();
  void round_half_even();
  void random_integer_data();
  void random_integer();
  void sequence_is_the_same_everywhere();
};

void Random::round_half_even_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("rounded");
  QTest::newRow("12.5") << 12.5 << 12.0;
  QTest::newRow("13.5") << 13.5 << 14.0;
  QTest::newRow("0.5") << 0.5 << 0.0;
  QTest::newRow("1.5") << 1.5 << 2.0;
  QTest::newRow("2.4999") << 2.4999 << 2.0;
  QTest::newRow("2.5001") << 2.5001 << 3.0;
  QTest::newRow("7") << 7.0 << 7.0;
  QTest::newRow("-0.5") << -0.5 << 0.0;
  QTest::newRow("-1.5") << -1.5 << -2.0;
  QTest::newRow("-2.5") << -2.5 << -2.0;
  QTest::newRow("-2.4") << -2.4 << -2.0;
  QTest::newRow("-2.6") << -2.6 << -3.0;
  QTest::newRow("-7") << -7.0 << -7.0;
}

void Random::round_half_even() {
  QFETCH(double, value);
  QFETCH(double, rounded);
  // The qualifier is needed: inside the class the plain name finds the test slot, which takes no
  // arguments.
  QCOMPARE(orbilan::round_half_even(value), rounded);
}

void Random::random_integer_data() {
  QTest::addColumn<float>("r");
  QTest::addColumn<int>("factor");
  QTest::addColumn<int>("integer");
  QTest::newRow("0.125 * 100 is 12.5") << 0.125f << 100 << 12;
  QTest::newRow("0.375 * 100 is 37.5") << 0.375f << 100 << 38;
  QTest::newRow("0.25 * 10 is 2.5") << 0.25f << 10 << 2;
  QTest::newRow("0.75 * 10 is 7.5") << 0.75f << 10 << 8;
  QTest::newRow("0.005 as a float is just below it: * 100 below a half") << 0.005f << 100 << 0;
  QTest::newRow("0.995 as a float is just above it: * 100 above 99.5") << 0.995f << 100 << 100;
  QTest::newRow("0.994 * 100") << 0.994f << 100 << 99;
  // This r is 1 - 2^-24, so the product is about 9.9999994: the factor itself can come up although
  // r stays below 1.
  QTest::newRow("largest r below 1") << 0x1.fffffep-1f << 10 << 10;
  QTest::newRow("0") << 0.0f << 100 << 0;
  QTest::newRow("0.125 * -100 is -12.5") << 0.125f << -100 << -12;
  QTest::newRow("0.375 * -100 is -37.5") << 0.375f << -100 << -38;
  QTest::newRow("0.3 * -10") << 0.3f << -10 << -3;
}

void Random::random_integer() {
  QFETCH(float, r);
  QFETCH(int, factor);
  QFETCH(int, integer);
  QCOMPARE(orbilan::random_integer(r, factor), integer);
}

// std::mt19937 is fixed by the C++ standard: from its default state its
// 10000th number is 4123659995. The game's value is its top 24 bits over 2^24.
void Random::sequence_is_the_same_everywhere() {
  Mt19937Source fresh;
  RandomSource& game = process_random();  // never drawn from before in this program
  // The loop takes 9999 draws from each source, which leaves both at the 10000th.
  for (int i = 1; i < 10000; ++i) {
    const float value = fresh.Rnd();
    QVERIFY(value >= 0.0f && value < 1.0f);
    QCOMPARE(game.Rnd(), value);
  }
  // The shift gives 16108046, which a float's 24-bit significand holds exactly; the value is about
  // 0.9601.
  const float ten_thousandth = static_cast<float>(4123659995u >> 8) / 16777216.0f;
  QCOMPARE(fresh.Rnd(), ten_thousandth);
  QCOMPARE(game.Rnd(), ten_thousandth);
}

QTEST_GUILESS_MAIN(Random)
#include "test_random.moc"
