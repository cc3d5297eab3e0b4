// The Scores window's columns, character for character, on a file with every
// kind of name the list must get right: control bytes, ISO 8859-1 letters,
// names of exactly 20 characters and of blanks alone, tied and negative
// scores, times past 99 minutes and below 0.

#include <QLabel>
#include <QTest>

#include "scores/qt/scores_window.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/support/score_files.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

ScoreRecord raw(const char (&name)[name_length + 1], int score, int minutes, int seconds) {
  return {std::string(name, name_length), static_cast<std::int16_t>(score),
          static_cast<std::int16_t>(minutes), static_cast<std::int16_t>(seconds)};
}

QByteArray tricky_file() {
  const std::vector<ScoreRecord> records = {
      raw("Ann                 ", 120, 3, 7),
      raw("\x01Tab\there\x7F\x85\x9F\r\n\x1F     ", 120, 0, 59),
      raw("Ren\xE9 \xDF\xFF\xA0\xA9\xC0          ", 50, 12, 30),
      raw("ABCDEFGHIJKLMNOPQRST", 32767, 32767, 59),
      raw("Zero                ", 0, 1, 1),
      raw("Neg                 ", -5, -1, -1),
      raw("Bob                 ", 120, 100, 0),
      raw("                    ", 10, 0, 0),
      raw("\0\0abc               ", 10, 0, 1),
      raw("Cy                  ", -32768, 0, 0),
  };
  // A fragment at the end lists nothing.
  return bytes_of(records) + QByteArray(13, 'z');
}

}  // namespace

class ScoresListTextTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { remove_score_file(); }
  void cleanup() { remove_score_file(); }
  void columns_read_as_they_always_have();
};

void ScoresListTextTest::columns_read_as_they_always_have() {
  write_score_file(tricky_file());
  GameFixture game;
  game.window->score_mnu->trigger();
  auto* window = qobject_cast<ScoresWindow*>(game.window->opener().find(Form::Scores));
  QVERIFY(window && QTest::qWaitForWindowExposed(window));
  const QString names = QString::fromUtf8(
      "Name\n\n"
      "ABCDEFGHIJKLMNOPQRST\n"
      "Ann                 \n"
      "?Tab?here??????     \n"
      "Bob                 \n"
      "Ren\u00e9 \u00df\u00ff\u00a0\u00a9\u00c0          \n"
      "                    \n"
      "??abc               \n"
      "Neg                 \n"
      "Cy                  \n");
  const QString points = "Score\n\n32767\n120\n120\n120\n50\n10\n10\n-5\n-32768\n";
  const QString times = "Time\n\n32767:59\n3:7\n0:59\n100:0\n12:30\n0:0\n0:1\n-1:-1\n0:0\n";
  QCOMPARE(accessible_name(window->findChild<QLabel*>("Label1")), names);
  QCOMPARE(accessible_name(window->findChild<QLabel*>("Label2")), points);
  QCOMPARE(accessible_name(window->findChild<QLabel*>("Label3")), times);
  // The columns' texts keep the game's line feed and carriage return pairs.
  const Scores& form = window->form();
  QCOMPARE(QString::fromStdString(form.text(0)), QString(names).replace("\n", "\n\r"));
  QCOMPARE(QString::fromStdString(form.text(1)), QString(points).replace("\n", "\n\r"));
  QCOMPARE(QString::fromStdString(form.text(2)), QString(times).replace("\n", "\n\r"));
  delete window;
}

QTEST_MAIN(ScoresListTextTest)
#include "test_scores_list_text.moc"
