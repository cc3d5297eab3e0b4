// The hit test, through the board's mouse-down handler with points in twips.
// Real presses at pixel positions: tests/board/qt/test_hit_test.cpp.

#include <QTest>

#include "tests/board/hit_test_table.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"

using namespace orbilan;

class HitTest : public QObject {
  Q_OBJECT

 private slots:
  void press_yields_cell_data() { hit_test_rows(); }
  void press_yields_cell();
  void every_button_and_shift_state_plays_alike_data();
  void every_button_and_shift_state_plays_alike();
};

// The same point on an empty board and on a board with a ball on every
// square: balls take no input, and a press on one selects it.
void HitTest::press_yields_cell() {
  QFETCH(float, x);
  QFETCH(float, y);
  QFETCH(int, cell);
  for (const bool balls : {false, true}) {
    CoreGame core;
    Orbilan2& game = core.game();
    set_board(game, QStringList(10, balls ? "1234123412" : ".........."));
    QCOMPARE(game.coord(x, y), cell);
    game.Form_MouseDown(1, 0, x, y);
    QCOMPARE(game.clicked_cell, cell);
    const int selected = balls && cell != 111 ? cell : 0;
    QCOMPARE(game.selected_cell, selected);
    if (selected != 0) QCOMPARE(game.Shape2[selected].BorderColor, white);
  }
}

void HitTest::every_button_and_shift_state_plays_alike_data() {
  QTest::addColumn<int>("button");  // 1 left, 2 right, 4 middle
  QTest::addColumn<int>("shift");   // 1 Shift, 2 Ctrl, 4 Alt, added up
  for (const int button : {1, 2, 4})
    for (int shift = 0; shift <= 7; ++shift)
      QTest::addRow("button %d, shift %d", button, shift) << button << shift;
}

// Select ball 12, press beside the board, move it to 87: the same game with
// every button and shift state.
void HitTest::every_button_and_shift_state_plays_alike() {
  QFETCH(int, button);
  QFETCH(int, shift);
  CoreGame core({draw_for_cell(1), draw_for_colour(1), draw_for_cell(2), draw_for_colour(2),
                 draw_for_cell(3), draw_for_colour(3), draw_for_cell(4), draw_for_colour(4),
                 draw_for_cell(5), draw_for_colour(1)});
  Orbilan2& game = core.game();
  set_board(game, {"", ".2"});

  game.Form_MouseDown(button, shift, 1200, 1200);
  QCOMPARE(game.selected_cell, 12);
  QCOMPARE(game.Shape2[12].BorderColor, white);
  game.Form_MouseDown(button, shift, 5500, 750);
  QCOMPARE(game.selected_cell, 12);
  game.Form_MouseDown(button, shift, 3700, 4700);
  QCOMPARE(game.selected_cell, 0);
  QCOMPARE(board_text(game), board_of({{1, "12341"}, {9, "......2"}}));
}

QTEST_GUILESS_MAIN(HitTest)
#include "test_hit_test.moc"
