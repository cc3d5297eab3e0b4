// What a screen reader is told after a press on the board: the move, the
// turn's new balls, the balls that vanished, the score and Game Over, all
// from the board before the press and the board after it.

#include <QTest>

#include "board/cell_contents.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"

using namespace orbilan;

class CellContents : public QObject {
  Q_OBJECT

 private slots:
  void move_report_data();
  void move_report();
};

void CellContents::move_report_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<int>("turn_balls");
  QTest::addColumn<QList<int>>("presses");  // the last press is the one told
  QTest::addColumn<QList<float>>("draws");
  QTest::addColumn<QString>("report");

  const QStringList teal = board_of({{2, ".2"}});
  QTest::newRow("a move and nothing else")
      << teal << 0 << QList<int>{12, 87} << QList<float>{} << "Teal ball to row 9, column 7.";
  QTest::newRow("new balls")
      << teal << 2 << QList<int>{12, 87}
      << QList<float>{draw_for_cell(1), draw_for_colour(1), draw_for_cell(100), draw_for_colour(4)}
      << "Teal ball to row 9, column 7. New balls: green at row 1, column 1; purple at row 10, "
         "column 10.";
  QTest::newRow("one new ball, on the square the ball left")
      << teal << 1 << QList<int>{12, 87} << QList<float>{draw_for_cell(12), draw_for_colour(3)}
      << "Teal ball to row 9, column 7. New ball: olive at row 2, column 2.";
  QTest::newRow("the moved ball closes a run")
      << board_of({{2, ".1"}, {10, "111"}}) << 0 << QList<int>{12, 94} << QList<float>{}
      << "Green ball to row 10, column 4. Gone: green in row 10, columns 1 to 4. Score 40.";
  // The new ball that closed the run vanished with it: the column lost three.
  QTest::newRow("a new ball closes a run in a column")
      << board_of({{1, "....4"}, {2, ".2..4"}, {3, "....4"}}) << 1 << QList<int>{12, 87}
      << QList<float>{draw_for_cell(35), draw_for_colour(4)}
      << "Teal ball to row 9, column 7. Gone: purple in column 5, rows 1 to 3. Score 40.";
  QTest::newRow("two runs crossing where the ball landed")
      << board_of(
             {{3, "..1"}, {4, "..1"}, {5, "11.11"}, {6, "..1"}, {7, "..1"}, {10, ".........1"}})
      << 0 << QList<int>{100, 43} << QList<float>{}
      << "Green ball to row 5, column 3. Gone: green in column 3, rows 3 to 7; green in row 5, "
         "columns 1 to 5. Score 100.";
  // Side by side, the two rows' balls also stand in short columns: those are
  // not told again.
  QTest::newRow("two runs side by side")
      << board_of({{2, ".1"}, {9, "111"}, {10, "111"}}) << 1 << QList<int>{12, 94}
      << QList<float>{draw_for_cell(84), draw_for_colour(1)}
      << "Green ball to row 10, column 4. Gone: green in row 9, columns 1 to 3; green in row 10, "
         "columns 1 to 4. Score 80.";
  QTest::newRow("a ball whose run mates were new balls")
      << board_of({{2, ".1"}}) << 3 << QList<int>{12, 95}
      << QList<float>{draw_for_cell(96),  draw_for_colour(1), draw_for_cell(97),
                      draw_for_colour(1), draw_for_cell(98),  draw_for_colour(1)}
      << "Green ball to row 10, column 5. Gone: green at row 10, column 5. Score 40.";
  // The last square filled, the second new ball finds none.
  QStringList full(10, QString(10, 'x'));
  full[0][0] = '2';
  full[9][9] = '.';
  QTest::newRow("Game Over")
      << full << 2 << QList<int>{1, 100} << QList<float>{draw_for_cell(1), draw_for_colour(3)}
      << "Teal ball to row 10, column 10. New ball: olive at row 1, column 1. "
         "Game Over.";
  QTest::newRow("a select tells nothing") << teal << 2 << QList<int>{12} << QList<float>{} << "";
  QTest::newRow("a press on the selected ball tells nothing")
      << teal << 2 << QList<int>{12, 12} << QList<float>{} << "";
  QTest::newRow("a press on an empty square tells nothing")
      << teal << 2 << QList<int>{55} << QList<float>{} << "";
}

void CellContents::move_report() {
  QFETCH(QStringList, before);
  QFETCH(int, turn_balls);
  QFETCH(QList<int>, presses);
  QFETCH(QList<float>, draws);
  QFETCH(QString, report);

  CoreGame core({draws.begin(), draws.end()});
  Orbilan2& game = core.game();
  set_board(game, before);
  game.turn_balls = static_cast<std::int16_t>(turn_balls);
  game.Timer1.Enabled = true;
  for (int k = 0; k + 1 < presses.size(); ++k) press_cell(game, presses[k]);
  const BoardHeard heard = board_heard(game);
  press_cell(game, presses.last());

  QCOMPARE(QString::fromStdString(orbilan::move_report(heard, game)), report);
  QCOMPARE(core.random.draws, int(draws.size()));
}

QTEST_GUILESS_MAIN(CellContents)
#include "test_cell_contents.moc"
