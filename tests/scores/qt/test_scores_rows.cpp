// The Scores list as the keyboard and a screen reader go through it: a row
// per game that reads as its name, score and time together, and the keys
// that move from row to row.

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "scores/qt/scores_list.h"
#include "scores/qt/scores_window.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/keyboard.h"
#include "tests/support/score_files.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// 40 games, best first: "Player 40" with 400 points down to "Player 1" with
// 10, each 1 minute and as many seconds as its number.
QByteArray forty_games() {
  std::vector<ScoreRecord> records;
  for (int k = 1; k <= 40; ++k)
    records.push_back(score_record("Player " + std::to_string(k), 10 * k, 1, k));
  return bytes_of(records);
}

ScoresList* list_of(GameFixture& fixture) {
  fixture.window->score_mnu->trigger();
  QWidget* window = fixture.window->opener().find(Form::Scores);
  if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
  return window->findChild<ScoresList*>();
}

}  // namespace

class ScoresRows : public QObject {
  Q_OBJECT

 private slots:
  void init() { remove_score_file(); }
  void cleanup() { remove_score_file(); }
  void a_row_reads_name_score_and_time();
  void keys_move_from_row_to_row_data();
  void keys_move_from_row_to_row();
  void no_games_no_rows();
};

void ScoresRows::a_row_reads_name_score_and_time() {
  write_score_file(bytes_of({score_record("Lee", 40, 5, 6), score_record("Kim", 360, 4, 26),
                             score_record("Ann", 120, 1, 15)}));
  GameFixture fixture;
  ScoresList* list = list_of(fixture);
  QVERIFY(list);
  // The list has the keyboard when the window opens.
  QCOMPARE(QApplication::focusWidget(), list);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  QCOMPARE(face->role(), QAccessible::List);
  QCOMPARE(face->text(QAccessible::Name), "Name, Score, Time");
  QCOMPARE(face->childCount(), 3);
  QStringList rows;
  for (int k = 0; k < face->childCount(); ++k) {
    QAccessibleInterface* row = face->child(k);
    QCOMPARE(row->role(), QAccessible::ListItem);
    QCOMPARE(row->parent(), face);
    QCOMPARE(face->indexOfChild(row), k);
    QCOMPARE(row->state().focused, k == 0);
    rows << row->text(QAccessible::Name);
  }
  QCOMPARE(rows, QStringList({"Kim, 360, 4:26", "Ann, 120, 1:15", "Lee, 40, 5:6"}));
  QCOMPARE(face->focusChild(), face->child(0));
  // A screen reader is led from the list to its first row.
  QVERIFY(fixture.readers.taken().contains("focus Kim, 360, 4:26"));
  // A row lies where its line is painted, and is found there.
  const QRect place = face->child(1)->rect();
  QCOMPARE(face->childAt(place.center().x(), place.center().y()), face->child(1));
}

void ScoresRows::keys_move_from_row_to_row_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("row");        // the row the keyboard is on after them, from 0
  QTest::addColumn<QString>("heard");  // what a screen reader is told last
  using K = QList<int>;
  QTest::newRow("Down") << K{Qt::Key_Down} << 1 << "focus Player 39, 390, 1:39";
  QTest::newRow("Down, Up") << K{Qt::Key_Down, Qt::Key_Up} << 0 << "focus Player 40, 400, 1:40";
  QTest::newRow("Up at the top stays") << K{Qt::Key_Up} << 0 << "";
  QTest::newRow("End") << K{Qt::Key_End} << 39 << "focus Player 1, 10, 1:1";
  QTest::newRow("Down at the bottom stays")
      << K{Qt::Key_End, Qt::Key_Down} << 39 << "focus Player 1, 10, 1:1";
  QTest::newRow("End, Home") << K{Qt::Key_End, Qt::Key_Home} << 0 << "focus Player 40, 400, 1:40";
  QTest::newRow("Page Down") << K{Qt::Key_PageDown} << -1 << "";
  QTest::newRow("Page Down, Page Up")
      << K{Qt::Key_PageDown, Qt::Key_PageUp} << 0 << "focus Player 40, 400, 1:40";
  QTest::newRow("Page Down past the end")
      << K{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << 39 << "focus Player 1, 10, 1:1";
}

void ScoresRows::keys_move_from_row_to_row() {
  QFETCH(QList<int>, keys);
  QFETCH(int, row);
  QFETCH(QString, heard);
  write_score_file(forty_games());
  GameFixture fixture;
  ScoresList* list = list_of(fixture);
  QVERIFY(list);
  // The lines the list shows whole before the keys: the header's, and
  // the rows wholly in view.
  int shown = static_cast<int>(Scores::header_lines);
  for (int k = 0; k < list->rows(); ++k)
    if (list->viewport()->rect().contains(list->row_rect(k).translated(list->sheet()->pos())))
      ++shown;
  fixture.readers.taken();
  for (const int k : keys) key(list->window(), static_cast<Qt::Key>(k));
  const QStringList told = fixture.readers.taken();
  if (row < 0) {
    // A page is the lines the list shows, less one.
    row = shown - 1;
    const int player = 40 - row;
    heard = QString("focus Player %1, %2, 1:%1").arg(player).arg(10 * player);
  }
  QCOMPARE(list->current(), row);
  QCOMPARE(told.isEmpty() ? QString() : told.last(), heard);
  // The row the keyboard is on is in view.
  const QRect place = list->row_rect(row).translated(list->sheet()->pos());
  QVERIFY(list->viewport()->rect().contains(place));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  QVERIFY(face->child(row)->state().focused);
  QVERIFY(!face->child(row)->state().offscreen);
}

void ScoresRows::no_games_no_rows() {
  GameFixture fixture;
  ScoresList* list = list_of(fixture);
  QVERIFY(list);
  QCOMPARE(list->rows(), 0);
  QCOMPARE(list->current(), -1);
  key(list->window(), Qt::Key_Down);
  QCOMPARE(list->current(), -1);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  QCOMPARE(face->childCount(), 0);
  QCOMPARE(face->focusChild(), nullptr);
}

QTEST_MAIN(ScoresRows)
#include "test_scores_rows.moc"
