// The one reader of typed settings, and the settings' two kinds.

#include <QTest>
#include <optional>

#include "board/settings.h"

using namespace orbilan;

Q_DECLARE_METATYPE(std::optional<double>)

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_typed_numbers_data();
  void reads_typed_numbers();
  void setting_as_number_and_text_data();
  void setting_as_number_and_text();
};

void SettingsTest::reads_typed_numbers_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<std::optional<double>>("number");
  const std::optional<double> none;
  QTest::newRow("digits") << "4" << std::optional(4.0);
  QTest::newRow("leading zeros") << "007" << std::optional(7.0);
  QTest::newRow("fraction") << "6.99" << std::optional(6.99);
  QTest::newRow("point, no fraction") << "6." << std::optional(6.0);
  QTest::newRow("fraction only") << ".5" << std::optional(0.5);
  QTest::newRow("plus sign") << "+3" << std::optional(3.0);
  QTest::newRow("minus sign") << "-3" << std::optional(-3.0);
  QTest::newRow("blanks around") << " \t 12.5 \t" << std::optional(12.5);
  QTest::newRow("largest whole part") << "32767.99" << std::optional(32767.99);
  QTest::newRow("smallest whole part") << "-32768" << std::optional(-32768.0);
  QTest::newRow("empty") << "" << none;
  QTest::newRow("blanks only") << "   " << none;
  QTest::newRow("sign only") << "-" << none;
  QTest::newRow("point only") << "." << none;
  QTest::newRow("letters") << "abc" << none;
  QTest::newRow("trailing letters") << "5a" << none;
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
  QTest::newRow("too small") << "-32768.5" << none;
  QTest::newRow("40 digits") << "1234567890123456789012345678901234567890" << none;
  QTest::newRow("400 digits") << QString(400, '9') << none;
}

void SettingsTest::reads_typed_numbers() {
  QFETCH(QString, text);
  QFETCH(std::optional<double>, number);
  QCOMPARE(read_number(text.toStdString()), number);
}

void SettingsTest::setting_as_number_and_text_data() {
  QTest::addColumn<bool>("typed");  // a text from the Options window, or a number
  QTest::addColumn<QString>("value");
  QTest::addColumn<double>("number");
  QTest::addColumn<int>("as_int16");
  QTest::addColumn<QString>("shown");
  QTest::newRow("number 5") << false << "5" << 5.0 << 5 << "5";
  QTest::newRow("text 7.0 kept as typed") << true << "7.0" << 7.0 << 7 << "7.0";
  QTest::newRow("text with blanks kept") << true << " 4 " << 4.0 << 4 << " 4 ";
  QTest::newRow("half rounds to even below") << true << "2.5" << 2.5 << 2 << "2.5";
  QTest::newRow("half rounds to even above") << true << "3.5" << 3.5 << 4 << "3.5";
  QTest::newRow("fraction rounds to nearest") << true << "20.9" << 20.9 << 21 << "20.9";
  QTest::newRow("rounding stops at the top") << true << "32767.9" << 32767.9 << 32767 << "32767.9";
}

void SettingsTest::setting_as_number_and_text() {
  QFETCH(bool, typed);
  QFETCH(QString, value);
  QFETCH(double, number);
  QFETCH(int, as_int16);
  QFETCH(QString, shown);
  const Setting setting =
      typed ? Setting(value.toStdString()) : Setting(static_cast<std::int16_t>(value.toInt()));
  QCOMPARE(setting.holds_text(), typed);
  QCOMPARE(setting.number(), number);
  QCOMPARE(setting.to_int16(), as_int16);
  QCOMPARE(QString::fromStdString(setting.text()), shown);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
