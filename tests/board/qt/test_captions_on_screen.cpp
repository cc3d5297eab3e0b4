// A caption as a widget shows it: each line feed and carriage return pair is
// one line break, whatever else the text holds, and the lines start where
// the line breaks leave them.

#include <QTest>

#include "board/qt/units.h"

using namespace orbilan;

class CaptionsOnScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void pairs_become_line_breaks_data();
  void pairs_become_line_breaks();
};

void CaptionsOnScreenTest::pairs_become_line_breaks_data() {
  QTest::addColumn<QByteArray>("caption");
  QTest::newRow("empty") << QByteArray("");
  QTest::newRow("one line") << QByteArray("Score: 0");
  QTest::newRow("lines of the Scores list") << QByteArray("Name\n\r\n\rAnn      \n\rBob\n\r");
  QTest::newRow("longer than eight bytes between breaks")
      << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n\rabcdefghijklmnop\n\r0123456");
  QTest::newRow("a line feed alone, a carriage return alone, CR LF")
      << QByteArray("a\nb\rc\r\nd\n\r\re");
  QTest::newRow("ISO 8859-1 letters") << QByteArray("Ren\xC3\xA9 \xC3\x9F\xC3\xBF\n\r\xC2\xA0x");
  QTest::newRow("three- and four-byte characters")
      << QByteArray("12 \xE2\x82\xAC\n\r\xF0\x9F\x99\x82 smile\n\r");
  QTest::newRow("bytes that are no UTF-8") << QByteArray("a\xFF\n\rb\xC3\n\r\x80z");
  QTest::newRow("a pair split at eight bytes") << QByteArray("1234567\n\r89abcdef\n\r");
  QTest::newRow("a line feed as the last byte") << QByteArray("a\n\rb\n");
  QTest::newRow("a letter only on the last of many lines")
      << QByteArray("1\n\r22\n\r333\n\r4444\n\r55555\n\r\xC3\xA9\n\r");
}

void CaptionsOnScreenTest::pairs_become_line_breaks() {
  QFETCH(QByteArray, caption);
  const std::string text = caption.toStdString();
  // What the widget showed when the pairs were replaced in the decoded text.
  const QString expected = QString::fromStdString(text).replace("\n\r", "\n");
  QCOMPARE(to_display(text), expected);
}

QTEST_GUILESS_MAIN(CaptionsOnScreenTest)
#include "test_captions_on_screen.moc"
