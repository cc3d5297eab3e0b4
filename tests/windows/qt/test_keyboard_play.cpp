// The whole game from the keyboard: Tab through New Game, End Game and the
// board, the cursor that the arrow keys move and that a mouse press carries
// along, and presses with Space and Return that do what a left mouse press at
// the middle of the square does. Keys go where the platform sends them: to
// the window the player is in, which hands them to its focused control.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "scores/qt/scores_window.h"
#include "tests/support/board_play.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/keyboard.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/support/score_files.h"
#include "windows/qt/boxes.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// The cursor walks to a cell with the arrow keys, across the columns first,
// then along the column.
void walk_to(GameFixture& fixture, int cell) {
  const KeyboardCursor& cursor = fixture.window->board()->cursor();
  const int column = (cell - 1) % 10 + 1;
  const int row = (cell - 1) / 10 + 1;
  const int columns = column - cursor.column();
  const int rows = row - cursor.row();
  for (int k = 0; k < std::abs(columns); ++k)
    key(fixture.window, columns > 0 ? Qt::Key_Right : Qt::Key_Left);
  for (int k = 0; k < std::abs(rows); ++k)
    key(fixture.window, rows > 0 ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(cursor.cell(), cell);
}

// Everything a press can change, to compare a key press with a mouse press.
struct Outcome {
  QStringList board;
  int selected_cell;
  int clicked_cell;
  int score;
  QString score_label;
  std::vector<std::string> boxes;
  int draws;
  bool operator==(const Outcome&) const = default;
};

Outcome outcome(GameFixture& fixture) {
  const Orbilan2& game = fixture.game();
  return {board_text(game),
          game.selected_cell,
          game.clicked_cell,
          game.score,
          fixture.window->findChild<QLabel*>("Label1")->text(),
          fixture.boxes.shown,
          fixture.random.draws};
}

// A board where presses select, move and make a run of four that scores.
const QStringList press_board = {"111.1.....", "..........", "2.........", "", "",
                                 "",           "",           "",           "", "3..4......"};

// Presses on it: select, select another, move into the run, select, move.
const QList<int> select_other_then_move_and_score = {1, 5, 4, 21, 30};

}  // namespace

class KeyboardPlay : public QObject {
  Q_OBJECT

 private slots:
  void init() { remove_score_file(); }
  void cleanup() {
    destroy_all_windows();
    remove_score_file();
  }

  void tab_goes_round_new_game_end_game_board();
  void arrows_move_the_cursor_and_stop_at_the_edges_data();
  void arrows_move_the_cursor_and_stop_at_the_edges();
  void a_key_press_is_a_left_press_at_the_squares_centre_data();
  void a_key_press_is_a_left_press_at_the_squares_centre();
  void keys_the_buttons_pass_on_stay_off_the_board_data();
  void keys_the_buttons_pass_on_stay_off_the_board();
  void a_mouse_press_carries_the_cursor_and_hides_it();
  void the_secondary_windows_take_the_keyboard_data();
  void the_secondary_windows_take_the_keyboard();
  void a_whole_game_with_keys_only();
  void f10_opens_the_menu_bar();
};

void KeyboardPlay::tab_goes_round_new_game_end_game_board() {
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  QVERIFY(activate(&window));
  QCOMPARE(QApplication::focusWidget(), window.Command1);
  QVERIFY(!window.board()->cursor_shown());
  const QList<QWidget*> round = {window.Command2, window.board(), window.Command1, window.Command2};
  for (QWidget* next : round) {
    key(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  // And back the other way.
  for (QWidget* previous : QList<QWidget*>{window.Command1, window.board(), window.Command2}) {
    key(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), previous);
  }
  // Arriving by Tab, the cursor shows; it leaves with the focus.
  key(&window, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), window.board());
  QVERIFY(window.board()->cursor_shown());
  key(&window, Qt::Key_Tab);
  QVERIFY(!window.board()->cursor_shown());
  key(&window, Qt::Key_Backtab, Qt::ShiftModifier);
  QVERIFY(window.board()->cursor_shown());
  QCOMPARE(window.board()->cursor().cell(), 1);
}

void KeyboardPlay::arrows_move_the_cursor_and_stop_at_the_edges_data() {
  QTest::addColumn<int>("start");       // the cell a mouse press puts the cursor on
  QTest::addColumn<QString>("arrows");  // L, R, U, D
  QTest::addColumn<int>("end");
  QTest::newRow("one step each way from the middle") << 45 << "L" << 44;
  QTest::newRow("right") << 45 << "R" << 46;
  QTest::newRow("up") << 45 << "U" << 35;
  QTest::newRow("down") << 45 << "D" << 55;
  QTest::newRow("a round trip") << 45 << "LURD" << 45;
  QTest::newRow("top left corner stays") << 1 << "LU" << 1;
  QTest::newRow("top right corner stays") << 10 << "RU" << 10;
  QTest::newRow("bottom left corner stays") << 91 << "LD" << 91;
  QTest::newRow("bottom right corner stays") << 100 << "RD" << 100;
  QTest::newRow("no wrap from a row's end to the next row") << 20 << "RRR" << 20;
  QTest::newRow("no wrap from a row's start to the row above") << 21 << "LL" << 21;
  QTest::newRow("across the board and back against the edge")
      << 1 << "RRRRRRRRRRRRDDDDDDDDDDDD" << 100;
}

void KeyboardPlay::arrows_move_the_cursor_and_stop_at_the_edges() {
  QFETCH(int, start);
  QFETCH(QString, arrows);
  QFETCH(int, end);
  GameFixture fixture;
  press(*fixture.window, centre_of(fixture.game(), start));
  tab_to_board(fixture);
  QCOMPARE(fixture.window->board()->cursor().cell(), start);
  const QStringList before = board_text(fixture.game());
  for (const QChar arrow : arrows) {
    const Qt::Key k = arrow == 'L'   ? Qt::Key_Left
                      : arrow == 'R' ? Qt::Key_Right
                      : arrow == 'U' ? Qt::Key_Up
                                     : Qt::Key_Down;
    key(fixture.window, k);
  }
  QCOMPARE(fixture.window->board()->cursor().cell(), end);
  QVERIFY(fixture.window->board()->cursor_shown());
  // Moving the cursor presses nothing.
  QCOMPARE(board_text(fixture.game()), before);
  QCOMPARE(QApplication::focusWidget(), fixture.window->board());
}

void KeyboardPlay::a_key_press_is_a_left_press_at_the_squares_centre_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QList<int>>("cells");  // pressed in turn
  const QList<int> beside_nothing_selected_then_again = {5, 2, 2, 100};
  for (const auto& [name, k] :
       {std::pair{"Space", Qt::Key_Space}, std::pair{"Return", Qt::Key_Return},
        std::pair{"Enter", Qt::Key_Enter}}) {
    QTest::addRow("%s: select, select another, move into a run, move again", name)
        << static_cast<int>(k) << select_other_then_move_and_score;
    QTest::addRow("%s: empty square with nothing selected, the same ball twice", name)
        << static_cast<int>(k) << beside_nothing_selected_then_again;
  }
}

void KeyboardPlay::a_key_press_is_a_left_press_at_the_squares_centre() {
  QFETCH(int, key);
  QFETCH(QList<int>, cells);
  // Twin games: one pressed with the mouse at the squares' middles, one with
  // the keyboard, the same random values behind both.
  std::vector<float> values;
  for (int cell : {61, 62, 63, 64, 65, 66, 67, 68, 69, 70}) {
    values.push_back(draw_for_cell(cell));
    values.push_back(draw_for_colour(cell % 4 + 1));
  }
  GameFixture mouse(values);
  GameFixture keyboard(values);
  // Two new balls a move, also after the activation that a press on the
  // window behind brings.
  for (GameFixture* fixture : {&mouse, &keyboard}) {
    set_board(fixture->game(), press_board);
    fixture->settings.circles_on_turn = std::int16_t{2};
    fixture->game().turn_balls = 2;
  }
  tab_to_board(keyboard);
  for (const int cell : cells) {
    press(*mouse.window, centre_of(mouse.game(), cell));
    walk_to(keyboard, cell);
    if (QTest::currentTestFailed()) return;
    QTest::keyClick(keyboard.window->windowHandle(), static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(outcome(keyboard), outcome(mouse));
  }
  // The presses did play: the run of four in row 1 scored.
  if (cells == select_other_then_move_and_score) QCOMPARE(keyboard.game().score, 40);
}

void KeyboardPlay::keys_the_buttons_pass_on_stay_off_the_board_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
  QTest::newRow("Enter") << static_cast<int>(Qt::Key_Enter);
}

void KeyboardPlay::keys_the_buttons_pass_on_stay_off_the_board() {
  // The buttons lie over the board; with a button in focus, the keys it does
  // not take press no square.
  QFETCH(int, key);
  GameFixture fixture;
  set_board(fixture.game(), {"1........."});
  QVERIFY(activate(fixture.window));
  for (QPushButton* button : {fixture.window->Command1, fixture.window->Command2}) {
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fixture.window->windowHandle(), static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(fixture.window->board()->cursor().cell(), 1);
    QCOMPARE(fixture.game().selected_cell, 0);
    QVERIFY(fixture.boxes.shown.empty());
    QVERIFY(!fixture.window->board()->cursor_shown());
  }
}

void KeyboardPlay::a_mouse_press_carries_the_cursor_and_hides_it() {
  GameFixture fixture;
  tab_to_board(fixture);
  BoardView* board = fixture.window->board();
  QVERIFY(board->cursor_shown());
  press(*fixture.window, centre_of(fixture.game(), 57));
  QCOMPARE(board->cursor().cell(), 57);
  QVERIFY(!board->cursor_shown());
  QCOMPARE(QApplication::focusWidget(), board);
  // A press beside the squares leaves it where it is.
  press(*fixture.window, pixel_at(5500, 5500));
  QCOMPARE(board->cursor().cell(), 57);
  // The next key shows it again, and moves on from the pressed square.
  key(fixture.window, Qt::Key_Right);
  QVERIFY(board->cursor_shown());
  QCOMPARE(board->cursor().cell(), 58);
  // Without the focus the mouse does not give it the board.
  key(fixture.window, Qt::Key_Tab);
  press(*fixture.window, centre_of(fixture.game(), 12));
  QCOMPARE(QApplication::focusWidget(), fixture.window->Command1);
  QCOMPARE(board->cursor().cell(), 12);
  QVERIFY(!board->cursor_shown());
}

void KeyboardPlay::the_secondary_windows_take_the_keyboard_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QStringList>("tab_stops");  // from the first focus, round again
  QTest::addColumn<QString>("space_closes");   // the button Space presses to close
  QTest::newRow("Levels: the chosen level, then OK")
      << static_cast<int>(Form::levels) << QStringList{"Option1", "Command1", "Option1"}
      << "Command1";
  QTest::newRow("Options: the colour list, both boxes, Ok")
      << static_cast<int>(Form::Game_Options)
      << QStringList{"Combo1", "Text1", "Text2", "Command1", "Combo1"} << "Command1";
  QTest::newRow("Scores: the list, which the arrows scroll, then OK")
      << static_cast<int>(Form::Scores) << QStringList{"scroll_area", "Command1", "scroll_area"}
      << "Command1";
  QTest::newRow("How to play: OK")
      << static_cast<int>(Form::how_to_play1) << QStringList{"Command1", "Command1"} << "Command1";
}

void KeyboardPlay::the_secondary_windows_take_the_keyboard() {
  QFETCH(int, form);
  QFETCH(QStringList, tab_stops);
  QFETCH(QString, space_closes);
  GameFixture fixture;
  QPointer<QWidget> window = fixture.opened(static_cast<Form>(form));
  QVERIFY(QTest::qWaitForWindowActive(window));
  QCOMPARE(QApplication::focusWidget()->objectName(), tab_stops.front());
  for (qsizetype k = 1; k < tab_stops.size(); ++k) {
    key(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), tab_stops[k]);
  }
  while (QApplication::focusWidget()->objectName() != space_closes) key(window, Qt::Key_Tab);
  key(window, Qt::Key_Space);
  flush_deletions();
  QVERIFY(window.isNull());
}

void KeyboardPlay::a_whole_game_with_keys_only() {
  // New balls: New Game's five, then three after the move, each a cell and a
  // colour. Greens stand at 1 and 2 and at 13, which the player moves to 3.
  std::vector<float> values;
  for (const auto& [cell, colour] : std::vector<std::pair<int, int>>{
           {1, 1}, {2, 1}, {13, 1}, {50, 2}, {77, 3}, {60, 3}, {70, 4}, {80, 2}})
    values.insert(values.end(), {draw_for_cell(cell), draw_for_colour(colour)});
  RealBoxesFixture fixture(values);
  QPointer<Orbilan2Window>& window = fixture.window;
  QVERIFY(activate(window));
  QCOMPARE(QApplication::focusWidget(), window->Command1);

  // New Game, and the Levels window's OK: its first level, runs of three.
  key(window, Qt::Key_Space);
  QPointer<QWidget> levels = window->opener().find(Form::levels);
  QVERIFY(QTest::qWaitForWindowActive(levels));
  QCOMPARE(board_text(window->game()),
           board_of({{1, "11"}, {2, "..1"}, {5, ".........2"}, {8, "......3"}}));
  keys(levels, {Qt::Key_Tab, Qt::Key_Space});
  flush_deletions();
  QVERIFY(levels.isNull());
  QVERIFY(activate(window));

  // To the board, to ball 13, select it, up to square 3, move.
  keys(window, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right});
  QCOMPARE(window->board()->cursor().cell(), 13);
  key(window, Qt::Key_Space);
  QCOMPARE(window->game().selected_cell, 13);
  keys(window, {Qt::Key_Up, Qt::Key_Return});
  // The run of three greens has vanished and scored; the new balls stay.
  QCOMPARE(board_text(window->game()),
           board_of({{5, ".........2"}, {6, ".........3"}, {7, ".........4"}, {8, "......3..2"}}));
  QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QString("Score: 30"));

  // End Game, the name typed into the name box.
  bool typed = false;
  QTimer typist;
  connect(&typist, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box || typed || !box->windowHandle() || !box->windowHandle()->isActive()) return;
    for (const char letter : {'A', 'n', 'n'}) QTest::keyClick(box->windowHandle(), letter);
    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    typed = true;
  });
  typist.start(20);
  keys(window, {Qt::Key_Tab, Qt::Key_Tab});
  QCOMPARE(QApplication::focusWidget(), window->Command2);
  const int minutes = window->game().minutes;
  const int seconds = window->game().seconds;
  key(window, Qt::Key_Space);
  typist.stop();
  QVERIFY(typed);

  // The record in "score.dat", and the Scores window that lists it.
  const QByteArray file = score_file_bytes();
  QCOMPARE(file.size(), 26);
  QCOMPARE(file.left(22), bytes_of(score_record("Ann", 30)).left(22));
  // The clock may have ticked once while the box was open.
  const int recorded =
      static_cast<unsigned char>(file[22]) * 60 + static_cast<unsigned char>(file[24]);
  QVERIFY(recorded == minutes * 60 + seconds || recorded == minutes * 60 + seconds + 1);
  auto* scores = qobject_cast<ScoresWindow*>(window->opener().find(Form::Scores));
  QVERIFY(scores);
  QVERIFY(accessible_name(scores->findChild<QLabel*>("Label1")).contains("Ann"));
  QCOMPARE(ball_count(window->game()), 0);
}

void KeyboardPlay::f10_opens_the_menu_bar() {
  GameFixture fixture;
  QVERIFY(activate(fixture.window));
  QMenuBar* bar = fixture.window->menuBar();
  key(fixture.window, Qt::Key_F10);
  QMenu* File = fixture.window->findChild<QMenu*>("File");
  QTRY_VERIFY(File->isVisible());
  QCOMPARE(bar->activeAction(), File->menuAction());
  // Along the bar to its commands, which Return runs.
  key(File, Qt::Key_Right);
  QVERIFY(!File->isVisible());
  QVERIFY(bar->hasFocus());
  QCOMPARE(bar->activeAction(), fixture.window->Options);
  key(bar->window(), Qt::Key_Right);
  QCOMPARE(bar->activeAction(), fixture.window->score_mnu);
  key(bar->window(), Qt::Key_Return);
  QVERIFY(fixture.window->opener().find(Form::Scores));
}

QTEST_MAIN(KeyboardPlay)
#include "test_keyboard_play.moc"
