#pragma once
// End Game's tables, shared by the handler's test and the real button's: the
// names as typed, and what stops the score file from being written.

#include <QByteArray>
#include <QString>
#include <QTest>

namespace orbilan {

inline void name_rows() {
  QTest::addColumn<QString>("typed");    // a null text is Cancel
  QTest::addColumn<QByteArray>("name");  // null: nothing written, no file made
  QTest::newRow("cancel") << QString() << QByteArray();
  QTest::newRow("spaces only") << "    " << QByteArray();
  QTest::newRow("25 characters of which the first 20 are spaces")
      << QString(20, ' ') + "Zorro" << QByteArray();
  QTest::newRow("leading spaces kept") << "  Ann" << QByteArray("  Ann               ");
  QTest::newRow("30 characters cut to 20")
      << "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234" << QByteArray("ABCDEFGHIJKLMNOPQRST");
  QTest::newRow("markup as typed") << "<b>x</b>" << QByteArray("<b>x</b>            ");
}

inline void obstacle_rows() {
  QTest::addColumn<QString>("obstacle");
  // The tests run as root, for whom permission bits do not stop a write, so
  // a read-only folder would prove nothing. These two stop anyone: a folder
  // that holds the file's name, and a working folder that no longer exists.
  QTest::newRow("a folder named score.dat") << "folder";
  QTest::newRow("the working folder removed") << "removed";
  // No regular file: read as one, these would never end or never answer.
  QTest::newRow("a link to /dev/zero") << "/dev/zero";
  QTest::newRow("a link to /dev/urandom") << "/dev/urandom";
  QTest::newRow("a FIFO") << "fifo";
}

}  // namespace orbilan
