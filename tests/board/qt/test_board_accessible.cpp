// The board as a screen reader reads it: a table of 10 rows and 10 columns
// whose cells say what their squares hold, which ball is selected and where
// the keyboard cursor is, and the events that tell a screen reader when any
// of that changes.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "tests/support/board_play.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/keyboard.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// The board in focus, reached by Tab from New Game, the cursor on `cell`
// (put there by a mouse press, so that nothing is pressed by a key).
void focus_board_at(GameFixture& fixture, int cell) {
  press(*fixture.window, pixel_at(5500, 5500));  // beside the squares: changes nothing
  fixture.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fixture.window));
  key(fixture.window, Qt::Key_Tab);
  key(fixture.window, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture.window->board());
  const int column = (cell - 1) % 10 + 1, row = (cell - 1) / 10 + 1;
  for (int k = 1; k < column; ++k) key(fixture.window, Qt::Key_Right);
  for (int k = 1; k < row; ++k) key(fixture.window, Qt::Key_Down);
  QCOMPARE(fixture.window->board()->cursor().cell(), cell);
}

QAccessibleInterface* table_of(GameFixture& fixture) {
  return QAccessible::queryAccessibleInterface(fixture.window->board());
}

QAccessibleInterface* cell_of(GameFixture& fixture, int cell) {
  return table_of(fixture)->tableInterface()->cellAt((cell - 1) / 10, (cell - 1) % 10);
}

// What the board's text says a square holds, in a screen reader's words.
QString words_for(QChar square) {
  switch (square.toLatin1()) {
    case '.':
      return "empty";
    case '1':
      return "green ball";
    case '2':
      return "teal ball";
    case '3':
      return "olive ball";
    case '4':
      return "purple ball";
    default:
      return "ball";
  }
}

// Two greens and a teal; new balls land on 91 (olive) and 92 (purple).
std::vector<float> new_balls() {
  return {draw_for_cell(91), draw_for_colour(3), draw_for_cell(92), draw_for_colour(4)};
}
const QStringList start_board = board_of({{1, "1.2"}, {2, ".1"}});

}  // namespace

class BoardAccessible : public QObject {
  Q_OBJECT

 private slots:
  void a_table_of_100_cells_that_match_the_board_after_a_move();
  void cells_tell_the_selected_ball_and_the_cursor();
  void events_tell_focus_selection_and_what_a_press_did();
};

void BoardAccessible::a_table_of_100_cells_that_match_the_board_after_a_move() {
  GameFixture fixture(new_balls());
  Orbilan2& game = fixture.game();
  set_board(game, start_board);
  game.turn_balls = 2;
  // Ball 12 to square 2, with the keyboard.
  focus_board_at(fixture, 12);
  key(fixture.window, Qt::Key_Space);
  key(fixture.window, Qt::Key_Up);
  key(fixture.window, Qt::Key_Space);
  const QStringList board = board_text(game);
  QCOMPARE(board, board_of({{1, "112"}, {10, "34"}}));

  QAccessibleInterface* table = table_of(fixture);
  QVERIFY(table && table->isValid());
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), "Board");
  QAccessibleTableInterface* grid = table->tableInterface();
  QVERIFY(grid);
  QCOMPARE(grid->rowCount(), 10);
  QCOMPARE(grid->columnCount(), 10);

  // Its children are its 100 cells, and nothing else.
  QCOMPARE(table->childCount(), 100);
  for (int i = 0; i < table->childCount(); ++i) {
    QAccessibleInterface* child = table->child(i);
    QVERIFY(child);
    QCOMPARE(table->indexOfChild(child), i);
    QCOMPARE(child->parent(), table);
    QCOMPARE(child->role(), QAccessible::Cell);
    QAccessibleTableCellInterface* cell = child->tableCellInterface();
    QVERIFY(cell);
    const int row = cell->rowIndex(), column = cell->columnIndex();
    QCOMPARE(row * 10 + column, i);
    QCOMPARE(grid->cellAt(row, column), child);
    QCOMPARE(cell->table(), table);
    QCOMPARE(cell->rowExtent(), 1);
    QCOMPARE(cell->columnExtent(), 1);
    QCOMPARE(child->text(QAccessible::Name), words_for(board[row][column]));
    QCOMPARE(child->text(QAccessible::Description),
             QString("row %1, column %2").arg(row + 1).arg(column + 1));
    // It lies over its square on the screen, and is found there.
    const QPoint middle =
        fixture.window->board()->mapToGlobal(centre_of(fixture.game(), row * 10 + column + 1));
    QVERIFY(child->rect().contains(middle));
    QCOMPARE(table->childAt(middle.x(), middle.y()), child);
  }
  // The buttons and the score panel lie beside the board, in the order the
  // eye reads them, and the score and the clock read on their own.
  QAccessibleInterface* client = table->parent();
  QVERIFY(client);
  QStringList beside;
  for (int i = 0; i < client->childCount(); ++i) {
    QAccessibleInterface* child = client->child(i);
    QCOMPARE(client->indexOfChild(child), i);
    QCOMPARE(child->parent(), client);
    beside << child->object()->objectName();
  }
  QCOMPARE(beside, QStringList({"Command1", "Command2", "board", "Frame1"}));
  QCOMPARE(client->child(0)->text(QAccessible::Name), "New Game");
  QAccessibleInterface* panel = client->child(3);
  QStringList read;
  for (int i = 0; i < panel->childCount(); ++i)
    if (panel->child(i)->role() == QAccessible::StaticText)
      read << panel->child(i)->text(QAccessible::Name);
  QCOMPARE(read, QStringList({"Score: 0", "Time: 00:00"}));
  QCOMPARE(QAccessible::queryAccessibleInterface(fixture.window)->indexOfChild(client) >= 0, true);
}

void BoardAccessible::cells_tell_the_selected_ball_and_the_cursor() {
  GameFixture fixture;
  set_board(fixture.game(), start_board);
  QAccessibleTableInterface* grid = table_of(fixture)->tableInterface();
  QCOMPARE(grid->selectedCellCount(), 0);
  focus_board_at(fixture, 3);
  key(fixture.window, Qt::Key_Space);

  QAccessibleInterface* teal = cell_of(fixture, 3);
  QCOMPARE(teal->text(QAccessible::Name), "teal ball, selected");
  QVERIFY(teal->state().selected);
  QVERIFY(teal->tableCellInterface()->isSelected());
  QCOMPARE(grid->selectedCellCount(), 1);
  QCOMPARE(grid->selectedCells(), QList<QAccessibleInterface*>{teal});
  QVERIFY(teal->state().focused);
  QCOMPARE(table_of(fixture)->focusChild(), teal);
  for (int n = 1; n <= 100; ++n) {
    if (n == 3) continue;
    QVERIFY(!cell_of(fixture, n)->state().selected);
    QVERIFY(!cell_of(fixture, n)->state().focused);
  }
  // The cursor moves on; the selection stays.
  key(fixture.window, Qt::Key_Left);
  QVERIFY(!teal->state().focused);
  QVERIFY(cell_of(fixture, 2)->state().focused);
  QCOMPARE(cell_of(fixture, 2)->text(QAccessible::Name), "empty");
  // Another ball selected: the first is no longer.
  key(fixture.window, Qt::Key_Left);
  key(fixture.window, Qt::Key_Space);
  QCOMPARE(teal->text(QAccessible::Name), "teal ball");
  QVERIFY(!teal->state().selected);
  QCOMPARE(cell_of(fixture, 1)->text(QAccessible::Name), "green ball, selected");
  // Without the focus, no cell is focused.
  key(fixture.window, Qt::Key_Tab);
  QVERIFY(!cell_of(fixture, 1)->state().focused);
  QVERIFY(table_of(fixture)->focusChild() != cell_of(fixture, 1));
}

void BoardAccessible::events_tell_focus_selection_and_what_a_press_did() {
  GameFixture fixture(new_balls());
  set_board(fixture.game(), start_board);
  fixture.game().turn_balls = 2;
  HeardEvents& heard = fixture.readers;
  // Squares whose contents change are not told one by one: a screen reader
  // reads a cell when it comes to it.
  fixture.window->refresh();
  focus_board_at(fixture, 1);
  QCOMPARE(heard.taken(), QStringList{"focus 1,1 green ball"});
  // Against the edge the cursor stays, and nothing is told.
  key(fixture.window, Qt::Key_Up);
  QCOMPARE(heard.taken(), QStringList{});
  key(fixture.window, Qt::Key_Down);
  key(fixture.window, Qt::Key_Right);
  QCOMPARE(heard.taken(), QStringList({"focus 2,1 empty", "focus 2,2 green ball"}));
  key(fixture.window, Qt::Key_Space);
  QCOMPARE(heard.taken(), QStringList{"selected 2,2 green ball, selected"});
  // The move: the ball leaves 12 for 2, and new balls land on 91 and 92.
  key(fixture.window, Qt::Key_Up);
  key(fixture.window, Qt::Key_Space);
  QCOMPARE(heard.taken(),
           QStringList({"focus 1,2 empty",
                        "announce Green ball to row 1, column 2. New balls: olive at row 10, "
                        "column 1; purple at row 10, column 2."}));
  // The mouse is heard as well.
  press(*fixture.window, centre_of(fixture.game(), 3));
  QCOMPARE(heard.taken(),
           QStringList({"focus 1,3 teal ball, selected", "selected 1,3 teal ball, selected"}));
}

QTEST_MAIN(BoardAccessible)
#include "test_board_accessible.moc"
