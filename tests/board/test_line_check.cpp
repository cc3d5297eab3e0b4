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
  QFETCH(QStringList, before);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QVariant, threshold);
  QFETCH(int, start);
  QFETCH(QStringList, after);
  QFETCH(int, score);

  CoreGame core;
  Orbilan2& game = core.game();
  core.settings.circles_to_delete = setting_of(threshold);
  game.turn_balls = 0;
  game.score = static_cast<std::int16_t>(start);
  game.Label1.Caption = "stale";
  set_board(game, before);

  move(game, from, to);

  QCOMPARE(board_text(game), after);
  QCOMPARE(game.score, score);
  QCOMPARE(game.Label1.Caption, "Score: " + std::to_string(score));
  QCOMPARE(core.random.draws, 0);
}

QTEST_GUILESS_MAIN(LineCheck)
#include "test_line_check.moc"
