/*
 * Fills a QTest data table with one named row for each pair of typed texts. The values streamed
 * into a row must follow the order of the four columns. Together the rows set the limits: the
 * first box passes from 1 up to but not including 21, the second from 3 up to but not including 7,
 * and each is judged whatever the other holds.
 */
#pragma once
// The Options window's Ok on both boxes: what is typed and whether each box
// passes its range test. The settings start at 5 and 4 (numbers).

#include <QTest>

namespace orbilan {

inline void options_ok_rows() {
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  QTest::addColumn<bool>("first_passes");
  QTest::addColumn<bool>("second_passes");
  QTest::newRow("largest values") << "20"
                                  << "6" << true << true;
  QTest::newRow("smallest values") << "1"
                                   << "3" << true << true;
  // A fraction above the largest whole number still passes: 20.9 and 6.99 do, 21 and 7 do not.
  QTest::newRow("fractions below the next whole") << "20.9"
                                                  << "6.99" << true << true;
  // Blanks around a number, a leading plus and a point with no digits after it are all accepted.
  QTest::newRow("blanks and a sign") << " +7 "
                                     << "4." << true << true;
  QTest::newRow("21 in the first") << "21"
                                   << "5" << false << true;
  QTest::newRow("0 in the first") << "0"
                                  << "5" << false << true;
  QTest::newRow("-3 in the first") << "-3"
                                   << "5" << false << true;
  // The lower limit is not met by rounding: 0.9 fails although 1 passes, just as 2.99 fails
  // against 3 in the second box.
  QTest::newRow("0.9 in the first") << "0.9"
                                    << "5" << false << true;
  QTest::newRow("2 in the second") << "8"
                                   << "2" << true << false;
  QTest::newRow("2.99 in the second") << "8"
                                      << "2.99" << true << false;
  QTest::newRow("7 in the second") << "8"
                                   << "7" << true << false;
  QTest::newRow("both wrong") << "21"
                              << "7" << false << false;
  QTest::newRow("empty first") << ""
                               << "5" << false << true;
  QTest::newRow("letters in the first") << "abc"
                                        << "5" << false << true;
  QTest::newRow("exponent in the first") << "1e3"
                                         << "5" << false << true;
  // With a point, 2.5 would lie in range, so it is the comma that fails the text.
  QTest::newRow("comma in the first") << "2,5"
                                      << "5" << false << true;
  // Far beyond what a 64-bit integer holds, this must fail and not wrap round into the range.
  QTest::newRow("40 digits in the first") << "1234567890123456789012345678901234567890"
                                          << "5" << false << true;
  QTest::newRow("empty second") << "8"
                                << "" << true << false;
  QTest::newRow("letters in the second") << "8"
                                         << "five" << true << false;
  QTest::newRow("two points in the second") << "8"
                                            << "4.5.1" << true << false;
  QTest::newRow("a whole fraction and the second's largest") << "1.0"
                                                             << "6.99" << true << true;
  // The second box keeps its starting 4 here, and the first its starting 5 in the next row, so one
  // failing box is paired with an untouched one.
  QTest::newRow("21 in the first, the second unchanged") << "21"
                                                         << "4" << false << true;
  QTest::newRow("2.99 in the second, the first unchanged") << "5"
                                                           << "2.99" << true << false;
  QTest::newRow("both wrong, the second too small") << "21"
                                                    << "2" << false << false;
}

}  // namespace orbilan
