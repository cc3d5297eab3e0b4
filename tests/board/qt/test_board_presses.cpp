// The line check's and the presses' tables again, through real presses on
// the board widget: the game gets the same cells and makes the same moves,
// and the score label shows the caption the game left.

#include <QLabel>
#include <QTest>

#include "board/qt/units.h"
#include "tests/board/line_check_table.h"
#include "tests/board/moves_table.h"
#include "tests/support/board_play.h"
#include "tests/support/qt/game_fixture.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

QString score_label(GameFixture& fixture) {
  return fixture.window->findChild<QLabel*>("Label1")->text();
}

}  // namespace

class BoardPresses : public QObject {
  Q_OBJECT

 private slots:
  void line_check_data() { line_check_rows(); }
  void line_check();
  void presses_data() { moves_rows(); }
  void presses();
};

void BoardPresses::line_check() {
  GameFixture fixture;
  Orbilan2& game = fixture.game();
  const LineCheckCase row = arrange_line_check(game, fixture.settings);

  move(*fixture.window, row.from, row.to);

  QCOMPARE(board_text(game), row.after);
  QCOMPARE(game.score, row.score);
  QCOMPARE(score_label(fixture), to_display(game.Label1.Caption));
  QCOMPARE(fixture.random.draws, 0);
}

void BoardPresses::presses() {
  QFETCH(QStringList, before);
  QFETCH(QList<int>, presses);
  QFETCH(QList<float>, draws);
  QFETCH(QStringList, after);
  QFETCH(int, selected);
  QFETCH(int, score);

  GameFixture fixture({draws.begin(), draws.end()});
  Orbilan2& game = fixture.game();
  set_board(game, before);
  game.Label1.Caption = "untouched";

  for (const int cell : presses)
    press(*fixture.window, cell == beside ? pixel_at(beside_twips) : centre_of(game, cell));

  QCOMPARE(board_text(game), after);
  QCOMPARE(game.selected_cell, selected);
  QCOMPARE(fixture.random.draws, int(draws.size()));
  QCOMPARE(game.score, std::max(score, 0));
  QCOMPARE(score_label(fixture), to_display(game.Label1.Caption));
}

QTEST_MAIN(BoardPresses)
#include "test_board_presses.moc"
