// Runs of one colour vanish after a move and score 10 points a ball. Each
// case moves one ball into place (no new balls that turn) and compares the
// board and the score.

#include <QTest>

#include "tests/board/line_check_table.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"

using namespace orbilan;

class LineCheck : public QObject {
  Q_OBJECT

 private slots:
  void move_completes_data() { line_check_rows(); }
  void move_completes();
};

void LineCheck::move_completes() {
  CoreGame core;
  Orbilan2& game = core.game();
  const LineCheckCase row = arrange_line_check(game, core.settings);

  move(game, row.from, row.to);

  QCOMPARE(board_text(game), row.after);
  QCOMPARE(game.score, row.score);
  QCOMPARE(game.Label1.Caption, "Score: " + std::to_string(row.score));
  QCOMPARE(core.random.draws, 0);
}

QTEST_GUILESS_MAIN(LineCheck)
#include "test_line_check.moc"
