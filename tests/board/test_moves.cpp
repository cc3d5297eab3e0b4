// Selecting and moving balls with the mouse, and what a move sets off: the
// turn's new balls, then one line check.

#include <QTest>

#include "tests/board/moves_table.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"

using namespace orbilan;

class Moves : public QObject {
  Q_OBJECT

 private slots:
  void press_data() { moves_rows(); }
  void press();
};

void Moves::press() {
  QFETCH(QStringList, before);
  QFETCH(QList<int>, presses);
  QFETCH(QList<float>, draws);
  QFETCH(QStringList, after);
  QFETCH(int, selected);
  QFETCH(QList<int>, deselected);
  QFETCH(int, score);

  CoreGame core({draws.begin(), draws.end()});
  Orbilan2& game = core.game();
  set_board(game, before);
  game.Label1.Caption = "untouched";
  const Shape& moved_from = game.Shape2[presses.first()];
  const Colour colour = moved_from.BackColor;

  for (const int cell : presses)
    cell == beside ? press_at(game, beside_twips) : press_cell(game, cell);

  QCOMPARE(board_text(game), after);
  QCOMPARE(game.selected_cell, selected);
  QCOMPARE(core.random.draws, int(draws.size()));
  for (int n = 1; n <= 100; ++n) {
    const Colour border = game.Shape2[n].BorderColor;
    if (n == selected)
      QCOMPARE(border, white);
    else if (deselected.contains(n))
      QCOMPARE(border, black);
    else  // never selected: the border it was made with
      QCOMPARE(border, menu_text);
  }
  if (selected == 0 && presses.size() == 2) {
    // The moved ball took the colour of the ball that was selected.
    QCOMPARE(game.Shape2[presses.last()].BackColor, colour);
    QVERIFY(!moved_from.Visible);
  }
  QCOMPARE(game.score, std::max(score, 0));
  QCOMPARE(game.Label1.Caption,
           score < 0 ? std::string("untouched") : "Score: " + std::to_string(score));
}

QTEST_GUILESS_MAIN(Moves)
#include "test_moves.moc"
