// The keyboard's cursor on the board as the rules see it: one square at a
// time, stopping at the edges; a press at the middle of its square that plays
// exactly as a mouse press there does; and the words a screen reader says
// for each square.

#include <QTest>

#include "board/cell_contents.h"
#include "board/keyboard_cursor.h"
#include "tests/support/board_play.h"
#include "tests/support/core_game.h"

using namespace orbilan;

// Qt Test runs each private slot here as a test, once per row where a slot of the same name ending
// in _data supplies a table. The first tests use a bare KeyboardCursor and check how move and
// place change its cell. The later ones add a CoreGame, because centre_x, centre_y and press need
// a game to work on. The longest test plays one list of presses on two games and compares them
// after each press. The last checks cell_contents on its own, with no cursor.
class KeyboardCursorTest : public QObject {
  Q_OBJECT

 private slots:
  void moves_one_square_and_stops_at_the_edges_data();
  void moves_one_square_and_stops_at_the_edges();
  void a_press_outside_the_squares_leaves_it_data();
  void a_press_outside_the_squares_leaves_it();
  void presses_the_middle_of_its_square_data();
  void presses_the_middle_of_its_square();
  void plays_as_the_mouse_does();
  void names_what_a_square_holds_data();
  void names_what_a_square_holds();
};

// Inside the board the end square is start + columns + 10 * rows: 45 with rows -1 gives 35. At a
// side edge that sum would land in a neighbouring row, as 21 - 1 = 20 is row 2, column 10, so
// those rows expect the start square back.
void KeyboardCursorTest::moves_one_square_and_stops_at_the_edges_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("columns");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("end");
  QTest::newRow("left") << 45 << -1 << 0 << 44;
  QTest::newRow("right") << 45 << 1 << 0 << 46;
  QTest::newRow("up") << 45 << 0 << -1 << 35;
  QTest::newRow("down") << 45 << 0 << 1 << 55;
  QTest::newRow("left from column 1 stays, no wrap to the row above") << 21 << -1 << 0 << 21;
  QTest::newRow("right from column 10 stays, no wrap to the next row") << 20 << 1 << 0 << 20;
  QTest::newRow("up from row 1 stays") << 7 << 0 << -1 << 7;
  QTest::newRow("down from row 10 stays") << 97 << 0 << 1 << 97;
  QTest::newRow("to the last square") << 99 << 1 << 0 << 100;
  QTest::newRow("past the last square stays") << 100 << 1 << 0 << 100;
  QTest::newRow("to the first square") << 11 << 0 << -1 << 1;
}

void KeyboardCursorTest::moves_one_square_and_stops_at_the_edges() {
  QFETCH(int, start);
  QFETCH(int, columns);
  QFETCH(int, rows);
  QFETCH(int, end);
  KeyboardCursor cursor;
  QCOMPARE(cursor.cell(), 1);  // a new board's cursor is on the top-left square
  cursor.place(static_cast<std::int16_t>(start));
  // move returns whether the cursor changed square, so a step stopped at an edge must give false.
  QCOMPARE(cursor.move(columns, rows), end != start);
  QCOMPARE(cursor.cell(), end);
  // Cells count from 1 along the rows, hence the - 1 before dividing: cell 20 is row 2, column 10,
  // where 20 / 10 + 1 would give row 3.
  QCOMPARE(cursor.row(), (end - 1) / 10 + 1);
  QCOMPARE(cursor.column(), (end - 1) % 10 + 1);
}

void KeyboardCursorTest::a_press_outside_the_squares_leaves_it_data() {
  QTest::addColumn<int>("cell");  // what the hit test gave
  QTest::newRow("beside the squares") << static_cast<int>(beside_the_board);
  QTest::newRow("0") << 0;
  QTest::newRow("101") << 101;
  QTest::newRow("negative") << -1;
}

void KeyboardCursorTest::a_press_outside_the_squares_leaves_it() {
  QFETCH(int, cell);
  KeyboardCursor cursor;
  // Starting from 37 rather than a new cursor's 1 shows that a refused cell keeps the old square
  // and does not reset the cursor.
  cursor.place(37);
  cursor.place(static_cast<std::int16_t>(cell));
  QCOMPARE(cursor.cell(), 37);
}

void KeyboardCursorTest::presses_the_middle_of_its_square_data() {
  QTest::addColumn<int>("cell");
  // The four corner squares and two inner ones.
  for (const int cell : {1, 10, 32, 55, 91, 100}) QTest::addRow("cell %d", cell) << cell;
}

void KeyboardCursorTest::presses_the_middle_of_its_square() {
  QFETCH(int, cell);
  CoreGame core;
  Orbilan2& game = core.game();
  KeyboardCursor cursor;
  cursor.place(static_cast<std::int16_t>(cell));
  const QPointF middle = centre_twips(game, cell);
  QCOMPARE(cursor.centre_x(game), static_cast<float>(middle.x()));
  QCOMPARE(cursor.centre_y(game), static_cast<float>(middle.y()));
  // The centre must also map back to the same cell through the game's own hit test, since a press
  // is resolved from a point.
  QCOMPARE(game.coord(cursor.centre_x(game), cursor.centre_y(game)), cell);
  cursor.press(game);
  QCOMPARE(game.clicked_cell, cell);
}

void KeyboardCursorTest::plays_as_the_mouse_does() {
  // The same presses, on the same board with the same random values, by the
  // mouse and by the cursor: select, select another, move into a run of
  // four, a press on an empty square with nothing selected.
  const QStringList before = board_of({{1, "111.1"}, {3, "2"}});
  // Each new ball takes two values, its cell and then its colour. Two moves with two new balls
  // each use all eight.
  const std::vector<float> draws = {draw_for_cell(60),  draw_for_colour(2), draw_for_cell(70),
                                    draw_for_colour(3), draw_for_cell(80),  draw_for_colour(4),
                                    draw_for_cell(90),  draw_for_colour(1)};
  CoreGame mouse(draws), keyboard(draws);
  for (CoreGame* core : {&mouse, &keyboard}) {
    set_board(core->game(), before);
    core->game().turn_balls = 2;
  }
  KeyboardCursor cursor;
  // 1 then 5 changes the selection, and 4 completes cells 1 to 4, which vanish. 50 does nothing,
  // then 21 moves to 22.
  for (const int cell : {1, 5, 4, 50, 21, 22}) {
    press_cell(mouse.game(), cell);
    cursor.place(static_cast<std::int16_t>(cell));
    cursor.press(keyboard.game());
    QCOMPARE(board_text(keyboard.game()), board_text(mouse.game()));
    QCOMPARE(keyboard.game().selected_cell, mouse.game().selected_cell);
    QCOMPARE(keyboard.game().clicked_cell, mouse.game().clicked_cell);
    QCOMPARE(keyboard.game().score, mouse.game().score);
    QCOMPARE(keyboard.random.draws, mouse.random.draws);
  }
  // Two games that both ignored every press would still agree, so the outcome is also checked
  // against fixed values: four balls at 10 points each.
  QCOMPARE(keyboard.game().score, 40);
  QCOMPARE(
      board_text(keyboard.game()),
      board_of(
          {{3, ".2"}, {6, ".........2"}, {7, ".........3"}, {8, ".........4"}, {9, ".........1"}}));
}

void KeyboardCursorTest::names_what_a_square_holds_data() {
  QTest::addColumn<QString>("square");
  QTest::addColumn<QString>("words");
  QTest::newRow("empty") << "."
                         << "empty";
  QTest::newRow("RGB(20, 120, 30)") << "1"
                                    << "green ball";
  QTest::newRow("RGB(20, 120, 130)") << "2"
                                     << "teal ball";
  QTest::newRow("RGB(120, 120, 30)") << "3"
                                     << "olive ball";
  QTest::newRow("RGB(120, 20, 130)") << "4"
                                     << "purple ball";
  QTest::newRow("a colour that is none of the four") << "x"
                                                     << "ball";
}

void KeyboardCursorTest::names_what_a_square_holds() {
  QFETCH(QString, square);
  QFETCH(QString, words);
  CoreGame core;
  // Five empty squares put the tested one at row 4, column 6, which is cell 3 * 10 + 6 = 36. Its
  // left neighbour, 35, must stay empty.
  set_board(core.game(), board_of({{4, ("....." + square).toLatin1().constData()}}));
  QCOMPARE(QString::fromStdString(cell_contents(core.game(), 36)), words);
  QCOMPARE(QString::fromStdString(cell_contents(core.game(), 35)), QString("empty"));
}

QTEST_GUILESS_MAIN(KeyboardCursorTest)
#include "test_keyboard_cursor.moc"
