// The one reader of typed settings, and the settings' two kinds.

#include <QTest>
#include <optional>

#include "board/null_front_end.h"
#include "board/settings.h"
#include "tests/support/board_play.h"

using namespace orbilan;

// Checks a typed setting from its text to its use: reading the digits, rounding to a 16-bit
// number, comparing with the length of a run, and accepting or refusing an entry in the Options
// window. The four tests are table-driven, and they share the idea that a number is a whole part
// rounded down plus the place of its fraction relative to a half. Many rows use texts whose
// nearest double would give another answer. The declarations here make the column types known to
// Qt's meta-type system, which stores the rows.
Q_DECLARE_METATYPE(std::optional<TypedNumber>)
Q_DECLARE_METATYPE(OptionsBox)

namespace {

// A number as read: its whole part and its fraction.
std::optional<TypedNumber> read_as(int whole, Fraction fraction) {
  // Returns the optional, not the bare number, because a row's value must have exactly the type
  // its column was declared with.
  return TypedNumber{whole, fraction};
}

QString digits(int count, char digit) { return QString(count, QChar(digit)); }

}  // namespace

namespace orbilan {

// QCOMPARE uses this to print the two sides of a failed comparison. It finds the overload through
// the argument's namespace, so it has to stay in orbilan. The order of the names must follow the
// values of Fraction's enumerators, since the cast value is the index. QTest::toString allocates
// the returned text and the caller frees it.
char* toString(const TypedNumber& number) {
  static const char* const fractions[] = {"none", "below half", "half", "above half"};
  return QTest::toString(QString("whole %1, fraction %2")
                             .arg(number.whole)
                             .arg(fractions[static_cast<int>(number.fraction)]));
}

}  // namespace orbilan

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_typed_numbers_data();
  void reads_typed_numbers();
  void setting_as_number_and_text_data();
  void setting_as_number_and_text();
  void run_reaches_the_setting_data();
  void run_reaches_the_setting();
  void options_box_takes_the_whole_part_data();
  void options_box_takes_the_whole_part();
};

// Each row pairs a text with the whole part and fraction expected from it, or with none where the
// text is refused. The whole part must fit 16 signed bits after rounding down, so -32768 is the
// lowest text that passes while 32767.99 still does.
void SettingsTest::reads_typed_numbers_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<std::optional<TypedNumber>>("number");
  // A named empty optional, because std::nullopt has a type of its own and would not match the
  // column's.
  const std::optional<TypedNumber> none;
  const Fraction zero = Fraction::none;
  const Fraction below = Fraction::below_half;
  const Fraction half = Fraction::half;
  const Fraction above = Fraction::above_half;
  QTest::newRow("digits") << "4" << read_as(4, zero);
  QTest::newRow("leading zeros") << "007" << read_as(7, zero);
  QTest::newRow("fraction") << "6.99" << read_as(6, above);
  QTest::newRow("point, no fraction") << "6." << read_as(6, zero);
  // A digit on either side of the point is enough, as the row above shows too; a point alone is
  // refused further down.
  QTest::newRow("fraction only") << ".5" << read_as(0, half);
  QTest::newRow("plus sign") << "+3" << read_as(3, zero);
  QTest::newRow("minus sign") << "-3" << read_as(-3, zero);
  QTest::newRow("blanks around") << " \t 12.5 \t" << read_as(12, half);
  QTest::newRow("largest whole part") << "32767.99" << read_as(32767, above);
  QTest::newRow("smallest whole part") << "-32768" << read_as(-32768, zero);
  // The whole part and the fraction come from the digits, where the nearest
  // double lies across a whole number or on a half.
  QTest::newRow("just below 3") << "2.99999999999999999" << read_as(2, above);
  QTest::newRow("just below 21") << "20.99999999999999999" << read_as(20, above);
  QTest::newRow("just below 1") << "0.99999999999999999999" << read_as(0, above);
  QTest::newRow("just above a half") << "2.5000000000000001" << read_as(2, above);
  QTest::newRow("just below a half") << "5.49999999999999999999" << read_as(5, below);
  QTest::newRow("a half with trailing zeros") << "2.50000000000000000000" << read_as(2, half);
  QTest::newRow("zeros after the point") << "3.000" << read_as(3, zero);
  QTest::newRow("just above a whole number") << "3.00000000000000001" << read_as(3, below);
  QTest::newRow("just below 32768") << "32767.99999999999999999" << read_as(32767, above);
  QTest::newRow("32767 and a half") << "32767.5" << read_as(32767, half);
  // Below zero the whole part rounds down: -2.3 lies 0.7 above -3.
  QTest::newRow("minus a half") << "-0.5" << read_as(-1, half);
  QTest::newRow("minus 2.3") << "-2.3" << read_as(-3, above);
  QTest::newRow("minus 2.7") << "-2.7" << read_as(-3, below);
  // Rounding down moves a negative number to the next lower whole part only if some fraction digit
  // is not zero, so neither this row nor the next becomes -1.
  QTest::newRow("minus zero") << "-0" << read_as(0, zero);
  QTest::newRow("minus zero with a fraction of zeros") << "-0.000" << read_as(0, zero);
  // Rounded down this is -32768, and what remains above it is 0.00000000000000001, hence below
  // half.
  QTest::newRow("just above -32768") << "-32767.99999999999999999" << read_as(-32768, below);
  // Long texts: the digits decide, however many.
  QTest::newRow("40 leading zeros") << digits(40, '0') + "3.5" << read_as(3, half);
  // Nine characters, yet in range: leading zeros must not count towards the size of the number.
  QTest::newRow("leading zeros before 32767") << "000032767" << read_as(32767, zero);
  QTest::newRow("400 nines after the point") << "3." + digits(400, '9') << read_as(3, above);
  // The value is 10 to the power -401, which a double can only hold as 0; the fraction would then
  // read as none.
  QTest::newRow("a fraction too small for a double")
      << "0." + digits(400, '0') + "1" << read_as(0, below);
  // The last digit alone turns half into above half, so the reading cannot stop at the 5 or after
  // a fixed number of digits.
  QTest::newRow("a half, then 400 zeros and a one")
      << "4.5" + digits(400, '0') + "1" << read_as(4, above);
  QTest::newRow("empty") << "" << none;
  QTest::newRow("blanks only") << "   " << none;
  QTest::newRow("sign only") << "-" << none;
  QTest::newRow("point only") << "." << none;
  QTest::newRow("letters") << "abc" << none;
  QTest::newRow("trailing letters") << "5a" << none;
  // The exponent, like the hexadecimal, infinity and not-a-number forms below, is something
  // std::strtod would accept; the settings' reader takes only a sign, digits and one point.
  QTest::newRow("exponent") << "1e3" << none;
  QTest::newRow("comma") << "2,5" << none;
  QTest::newRow("two points") << "1.2.3" << none;
  QTest::newRow("two signs") << "+-3" << none;
  QTest::newRow("blank inside") << "1 2" << none;
  QTest::newRow("blank after the sign") << "- 3" << none;
  QTest::newRow("hexadecimal") << "0x10" << none;
  QTest::newRow("infinity") << "inf" << none;
  QTest::newRow("not a number") << "nan" << none;
  QTest::newRow("too large") << "32768" << none;
  // The whole part rounds down to -32769, one below the range, although cutting off the fraction
  // would give -32768.
  QTest::newRow("too small") << "-32768.5" << none;
  QTest::newRow("just below -32768") << "-32768.00000000000000001" << none;
  // As many digits as 32767, so counting digits is not enough to refuse it.
  QTest::newRow("five digits, too large") << "99999" << none;
  QTest::newRow("six digits") << "100000" << none;
  // Too large even for a 64-bit integer: the reader must refuse it and not let a sum of digits
  // wrap round into the range.
  QTest::newRow("40 digits") << "1234567890123456789012345678901234567890" << none;
  QTest::newRow("400 digits") << digits(400, '9') << none;
}

void SettingsTest::reads_typed_numbers() {
  QFETCH(QString, text);
  QFETCH(std::optional<TypedNumber>, number);
  const std::optional<TypedNumber> read = read_number(text.toStdString());
  // A failed QCOMPARE returns from the function, so the next line dereferences read only when both
  // sides hold a number.
  QCOMPARE(read.has_value(), number.has_value());
  if (number) QCOMPARE(*read, *number);
}

// The rows fix two views of one setting: to_int16() rounds to the nearest whole number, with
// halves going to the even one, while text() gives back what was typed, blanks and zeros included.
void SettingsTest::setting_as_number_and_text_data() {
  QTest::addColumn<bool>("typed");  // a text from the Options window, or a number
  QTest::addColumn<QString>("value");
  QTest::addColumn<int>("as_int16");
  QTest::addColumn<QString>("shown");
  QTest::newRow("number 5") << false << "5" << 5 << "5";
  QTest::newRow("text 7.0 kept as typed") << true << "7.0" << 7 << "7.0";
  QTest::newRow("text with blanks kept") << true << " 4 " << 4 << " 4 ";
  QTest::newRow("half rounds to even below") << true << "2.5" << 2 << "2.5";
  QTest::newRow("half rounds to even above") << true << "3.5" << 4 << "3.5";
  QTest::newRow("fraction rounds to nearest") << true << "20.9" << 21 << "20.9";
  // The nearest whole number is 32768, which 16 signed bits cannot hold, so the result stays at
  // 32767 and does not wrap to -32768.
  QTest::newRow("rounding stops at the top") << true << "32767.9" << 32767 << "32767.9";
  // The rounding looks at the digits, not at the nearest double.
  QTest::newRow("just above a half rounds up")
      << true << "2.5000000000000001" << 3 << "2.5000000000000001";
  // Its nearest double is 5.5, which would round to the even 6; the digits lie below the half and
  // give 5.
  QTest::newRow("just below a half rounds down")
      << true << "5.49999999999999999999" << 5 << "5.49999999999999999999";
  QTest::newRow("a half with trailing zeros rounds to even")
      << true << "2.50000000000000000000" << 2 << "2.50000000000000000000";
  QTest::newRow("just below 21 rounds to 21")
      << true << "20.99999999999999999" << 21 << "20.99999999999999999";
  // Read as -1 plus a half; -1 is odd, so the even neighbour is 0.
  QTest::newRow("minus a half rounds to zero") << true << "-0.5" << 0 << "-0.5";
  QTest::newRow("minus 1.5 rounds to -2") << true << "-1.5" << -2 << "-1.5";
  // Read as -3 with a fraction of 0.7, above a half, so the result is one up from the whole part.
  QTest::newRow("minus 2.3 rounds to -2") << true << "-2.3" << -2 << "-2.3";
  QTest::newRow("a half at the top stops there") << true << "32767.5" << 32767 << "32767.5";
  QTest::newRow("just below a half at the top")
      << true << "32766.49999999999999999" << 32766 << "32766.49999999999999999";
  QTest::newRow("the lowest number") << false << "-32768" << -32768 << "-32768";
  // The neighbours are -32768 and -32767; the even one is the lowest 16-bit value, so nothing
  // needs to be cut off here.
  QTest::newRow("a half above the lowest rounds to even")
      << true << "-32767.5" << -32768 << "-32767.5";
}

void SettingsTest::setting_as_number_and_text() {
  QFETCH(bool, typed);
  QFETCH(QString, value);
  QFETCH(int, as_int16);
  QFETCH(QString, shown);
  // A row that is not typed goes through toInt() and a narrowing cast, so its value must be a
  // plain integer within 16 bits; toInt() gives 0 for a text it cannot read.
  const Setting setting =
      typed ? Setting(value.toStdString()) : Setting(static_cast<std::int16_t>(value.toInt()));
  QCOMPARE(setting.holds_text(), typed);
  QCOMPARE(setting.to_int16(), as_int16);
  QCOMPARE(QString::fromStdString(setting.text()), shown);
}

// A run reaches the setting when its count is at least the exact value, not the rounded one. A
// setting of 3.00000000000000001 rounds to 3, yet a run of 3 falls short and 4 is needed.
void SettingsTest::run_reaches_the_setting_data() {
  QTest::addColumn<QVariant>("value");  // an int, or a QString as typed in Options
  QTest::addColumn<int>("count");
  QTest::addColumn<bool>("reached");
  QTest::newRow("number 3, a run of 3") << QVariant(3) << 3 << true;
  QTest::newRow("number 3, a run of 2") << QVariant(3) << 2 << false;
  QTest::newRow("text 3.000, a run of 3") << QVariant("3.000") << 3 << true;
  QTest::newRow("text 3.5, a run of 3") << QVariant("3.5") << 3 << false;
  QTest::newRow("text 3.5, a run of 4") << QVariant("3.5") << 4 << true;
  QTest::newRow("just above 3, a run of 3") << QVariant("3.00000000000000001") << 3 << false;
  QTest::newRow("just above 3, a run of 4") << QVariant("3.00000000000000001") << 4 << true;
  QTest::newRow("just below 3, a run of 3") << QVariant("2.99999999999999999") << 3 << true;
  QTest::newRow("just below 3, a run of 2") << QVariant("2.99999999999999999") << 2 << false;
  QTest::newRow("just below 7, a run of 6") << QVariant("6.99999999999999999") << 6 << false;
  // Zero is above -0.5, so even an empty run reaches a negative setting.
  QTest::newRow("minus a half, no run") << QVariant("-0.5") << 0 << true;
}

void SettingsTest::run_reaches_the_setting() {
  QFETCH(QVariant, value);
  QFETCH(int, count);
  QFETCH(bool, reached);
  QCOMPARE(setting_of(value).reached_by(count), reached);
}

// The Options window's range tests take the whole part from the digits.
void SettingsTest::options_box_takes_the_whole_part_data() {
  QTest::addColumn<OptionsBox>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("accepted");
  const OptionsBox first = OptionsBox::Text1;
  const OptionsBox second = OptionsBox::Text2;
  // The first box takes whole parts from 1 to 20. This text has the whole part 20 and passes,
  // although to_int16() rounds the same text to 21.
  QTest::newRow("first, 20.99999999999999999") << first << "20.99999999999999999" << true;
  QTest::newRow("first, 0.99999999999999999999") << first << "0.99999999999999999999" << false;
  QTest::newRow("first, 1") << first << "1" << true;
  QTest::newRow("first, 21") << first << "21" << false;
  QTest::newRow("first, 20.9") << first << "20.9" << true;
  QTest::newRow("first, 1 after 40 zeros") << first << digits(40, '0') + "1" << true;
  QTest::newRow("first, 20 and 400 nines") << first << "20." + digits(400, '9') << true;
  QTest::newRow("first, minus a half") << first << "-0.5" << false;
  // The reader accepts this text, as its whole part is 32767; it is the box's own range that
  // refuses it.
  QTest::newRow("first, 32767.5") << first << "32767.5" << false;
  // The second box takes whole parts from 3 to 6, so this one fails with 2 while
  // 6.99999999999999999 passes with 6.
  QTest::newRow("second, 2.99999999999999999") << second << "2.99999999999999999" << false;
  QTest::newRow("second, 3.00000000000000001") << second << "3.00000000000000001" << true;
  QTest::newRow("second, 6.99999999999999999") << second << "6.99999999999999999" << true;
  QTest::newRow("second, 7.00000000000000000000") << second << "7.00000000000000000000" << false;
  QTest::newRow("second, 2 and 400 nines") << second << "2." + digits(400, '9') << false;
}

void SettingsTest::options_box_takes_the_whole_part() {
  QFETCH(OptionsBox, box);
  QFETCH(QString, typed);
  QFETCH(bool, accepted);
  Module1 settings{Setting(std::int16_t{5}), Setting(std::int16_t{4})};
  // Copied before the call, so that a refused entry can be compared with the value the setting
  // had.
  const Module1 before = settings;
  ScriptedBoxes boxes;
  const std::string shown = store_option(settings, boxes, box, typed.toStdString());

  Setting& bound = box == OptionsBox::Text1 ? settings.circles_on_turn : settings.circles_to_delete;
  const Setting& kept =
      box == OptionsBox::Text1 ? before.circles_on_turn : before.circles_to_delete;
  const char* const error =
      box == OptionsBox::Text1
          ? "MsgBox|Number of Circles in turn can be between 1 to 20!|16|ERROR!"
          : "MsgBox|Number of Circles to delete can be between 3 to 6!|16|ERROR!";
  // An accepted entry is stored as the typed text, not as a number; a refused one leaves the
  // setting as it was.
  QCOMPARE(bound, accepted ? Setting(typed.toStdString()) : kept);
  // The returned text is what the box shows next: the entry itself, or the kept setting's text in
  // place of a refused one.
  QCOMPARE(QString::fromStdString(shown), accepted ? typed : QString::fromStdString(kept.text()));
  // A refusal shows exactly one message, and an accepted entry shows none.
  QCOMPARE(boxes.shown, accepted ? std::vector<std::string>{} : std::vector<std::string>{error});
}

// Runs on a QCoreApplication, so no display is needed. The include after it brings in the code moc
// generates for a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
