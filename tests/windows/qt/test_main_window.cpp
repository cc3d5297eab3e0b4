// The main window's frame, its menus and buttons, where the secondary windows
// open, and how the game ends, all driven as the player drives them.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "board/qt/units.h"
#include "scores/score_file.h"
#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/support/score_files.h"
#include "windows/qt/how_to_play_window.h"
#include "windows/qt/main_window.h"
#include "windows/qt/widgets.h"

using namespace orbilan;

// Drives the main window by clicks, triggered actions and clock ticks, and reads the outcome from
// widget geometry, the game's fields, the opener's lookup and the list of boxes shown. Every test
// builds its own GameFixture; the score file is removed before it and the windows are destroyed
// after it, so neither passes from one test to another. Moves and deletions finish only when
// events are processed, so tests that depend on them wait with the retrying macros before they go
// on.
Q_DECLARE_METATYPE(orbilan::Form)

namespace {

// Turns a bar or menu into one list, with "-" for a separator, so that a single comparison covers
// captions, order and count.
QStringList captions(const QList<QAction*>& actions) {
  QStringList texts;
  for (QAction* action : actions) texts << (action->isSeparator() ? "-" : action->text());
  return texts;
}

// Where a placed window's outer corner belongs: 1000 twips right of and
// below the main window's.
QPoint placed_spot(const QWidget& main_window) {
  // to_pixels turns 1000 twips into 67 pixels. The outer frame is the base because the placed
  // window's pos() also refers to its outer corner.
  return main_window.frameGeometry().topLeft() + QPoint(to_pixels(1000), to_pixels(1000));
}

// Clicks the middle of the command's rectangle on the bar, so the bar's own mouse handling is
// tested, which trigger() would bypass.
void click_on_bar(Orbilan2Window& window, QAction* command) {
  QMenuBar* bar = window.menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(command).center());
}

}  // namespace

class MainWindow : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any window is built, because the tests below compare widget sizes with the
  // measured width of their text.
  void initTestCase() { use_game_font(); }
  // Runs before each test and each data row. The test that expects no score file after Exit relies
  // on there being none at its start.
  void init() { remove_score_file(); }
  void cleanup() { destroy_all_windows(); }
  void frame_and_outer_size();
  void a_resize_changes_nothing();
  void largest_score_and_time_fit_data();
  void largest_score_and_time_fit();
  void the_panel_follows_the_clock();
  void menu_bar_left_to_right();
  void no_access_keys_or_shortcuts();
  void commands_open_their_windows_data();
  void commands_open_their_windows();
  void bar_commands_run_on_a_click_data();
  void bar_commands_run_on_a_click();
  void new_game_from_the_button_and_the_menu();
  void end_game_asks_a_name_and_lists_the_scores();
  void placed_windows_follow_the_moved_main_window_data();
  void placed_windows_follow_the_moved_main_window();
  void options_keeps_the_default_position();
  void opening_an_open_window_moves_it_back_without_rebuilding();
  void exit_closes_only_the_main_window();
  void exit_during_a_game_records_nothing();
  void reachable_by_a_screen_reader();
  void process_ends_when_the_last_window_closes();
};

void MainWindow::frame_and_outer_size() {
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  QCOMPARE(window.windowTitle(), "Orbilan");
  // The title the window system is given, the same.
  QCOMPARE(window.windowHandle()->title(), "Orbilan");
  QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
  // 7500 x 6500 twips, frame included.
  QCOMPARE(window.frameGeometry().size(), QSize(500, 433));
  QCOMPARE(window.Command1->text(), "New Game");
  QCOMPARE(window.Command2->text(), "End Game");
  auto* Frame1 = window.findChild<QGroupBox*>("Frame1");
  QVERIFY(Frame1->title().isEmpty());
  QCOMPARE(window.findChild<QLabel*>("Label1")->text(), "Score: 0");
  QCOMPARE(window.findChild<QLabel*>("Label2")->text(), "Time: 00:00");
  QCOMPARE(window.findChild<QLabel*>("Label1")->parentWidget(), Frame1);
  // Everything lies in the client area below the menu bar.
  const int below_bar = window.menuBar()->geometry().bottom();
  // Board and button may have different parents, so both are mapped to window coordinates before
  // their tops are compared.
  const int board_top = window.board()->mapTo(&window, QPoint(0, 0)).y();
  QVERIFY(board_top > below_bar);
  QCOMPARE(window.Command1->mapTo(&window, QPoint(0, 0)).y(), board_top);
  const QRect board(window.board()->mapTo(&window, QPoint(0, 0)), window.board()->size());
  // bottomRight() is the last pixel inside the panel, so containing it means that the panel
  // doesn't reach past the board's right or lower edge.
  QVERIFY(board.contains(Frame1->mapTo(&window, Frame1->rect().bottomRight())));
  // The lowest squares are inside the window.
  QVERIFY(window.board()->height() >= to_pixels(11 * 495));
}

void MainWindow::a_resize_changes_nothing() {
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  // A copy taken before the resize, to compare with afterwards.
  const QRect frame = window.findChild<QGroupBox*>("Frame1")->geometry();
  window.resize(640, 520);
  // The window system's answer to the resize, and the layout it sets off.
  QApplication::processEvents();
  // Without this check the panel would also count as unchanged if the resize had never happened.
  QCOMPARE(window.size(), QSize(640, 520));
  QCOMPARE(window.findChild<QGroupBox*>("Frame1")->geometry(), frame);
}

void MainWindow::largest_score_and_time_fit_data() {
  QTest::addColumn<QString>("score");
  QTest::addColumn<QString>("time");
  QTest::addColumn<int>("letter_spacing");  // percent of the face's own
  QTest::addColumn<bool>("as_drawn");       // the panel keeps its size
  QTest::newRow("the start") << "Score: 0"
                             << "Time: 00:00" << 100 << true;
  // 32767 is the largest value of a signed 16-bit integer. This row still has to fit the panel at
  // its drawn size.
  QTest::newRow("highest score, 100 minutes") << "Score: 32767"
                                              << "Time: 100:00" << 100 << true;
  QTest::newRow("after 10,000 minutes") << "Score: 32767"
                                        << "Time: 17951:20" << 100 << false;
  QTest::newRow("the clock's last value") << "Score: 32767"
                                          << "Time: 32767:59" << 100 << false;
  // Letters spaced at 130 percent stand in for a wider font, so the panel has to measure its text
  // and can't rely on a fixed enlarged width.
  QTest::newRow("the clock's last value, a wide face") << "Score: 32767"
                                                       << "Time: 32767:59" << 130 << false;
}

void MainWindow::largest_score_and_time_fit() {
  QFETCH(QString, score);
  QFETCH(QString, time);
  QFETCH(int, letter_spacing);
  QFETCH(bool, as_drawn);
  GameFixture fixture;
  auto* Frame1 = fixture.window->findChild<QGroupBox*>("Frame1");
  // The font is copied, changed and set on the panel, from which the labels inherit it unless they
  // have set their own.
  QFont face = Frame1->font();
  face.setLetterSpacing(QFont::PercentageSpacing, letter_spacing);
  Frame1->setFont(face);
  // The captions are written straight into the game and refresh() brings them to the labels, so no
  // long game has to be played to reach them.
  fixture.game().Label1.Caption = score.toStdString();
  fixture.game().Label2.Caption = time.toStdString();
  fixture.window->refresh();
  for (const char* name : {"Label1", "Label2"}) {
    auto* label = fixture.window->findChild<QLabel*>(name);
    // Measured with the label's own font metrics, so the wide face counts. The label's name is the
    // failure message and tells which of the two was too narrow.
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    // Clear of the frame's border: two pixels of it and one between.
    QVERIFY2(label->geometry().right() < Frame1->width() - 3, name);
  }
  // A widened panel still has to lie wholly on the board, even for the longest captions.
  QVERIFY(fixture.window->board()->geometry().contains(Frame1->geometry()));
  // Captions that fit the panel as it was drawn leave it so.
  if (as_drawn) QCOMPARE(Frame1->geometry(), to_pixels(5520, 480, 1335, 3375));
}

void MainWindow::the_panel_follows_the_clock() {
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  auto* Frame1 = window.findChild<QGroupBox*>("Frame1");
  auto* Label1 = window.findChild<QLabel*>("Label1");
  auto* Label2 = window.findChild<QLabel*>("Label2");
  // At 15 twips to a pixel this is x 368, y 32, width 89 and height 225.
  const QRect drawn = to_pixels(5520, 480, 1335, 3375);
  // Kept from before the clock runs, both to show that the label grows and to show that it returns
  // to exactly this width.
  const int label_width = Label1->width();
  // New Game starts the timer, so the tick below is counted as part of a running game.
  QTest::mouseClick(window.Command1, Qt::LeftButton);
  // The tick to the clock's widest time widens the panel, both labels alike.
  fixture.game().minutes = 32767;
  // One tick takes 58 seconds to 59 and leaves the minutes alone, which gives 32767:59 without
  // stepping past the largest 16-bit minute.
  fixture.game().seconds = 58;
  tick(*window.timer());
  QCOMPARE(Label2->text(), "Time: 32767:59");
  QVERIFY(Label2->fontMetrics().horizontalAdvance(Label2->text()) <= Label2->width());
  // Strictly wider, so the text didn't merely happen to fit the label's first width.
  QVERIFY(Label2->width() > label_width);
  QCOMPARE(Label1->width(), Label2->width());
  QVERIFY(Frame1->width() > drawn.width());
  // A press that changes no caption leaves the panel as it is.
  const QRect wide = Frame1->geometry();
  press(window, QPoint(5, 5));
  QCOMPARE(Frame1->geometry(), wide);
  // New Game's time is as narrow as the panel was drawn for.
  QTest::mouseClick(window.Command1, Qt::LeftButton);
  // The panel has to shrink again as well as grow; the captions are short, so the drawn geometry
  // and the first label width come back exactly.
  QCOMPARE(Label2->text(), "Time: 00:00");
  QCOMPARE(Frame1->geometry(), drawn);
  QCOMPARE(Label1->width(), label_width);
  QCOMPARE(Label2->width(), label_width);
}

void MainWindow::menu_bar_left_to_right() {
  GameFixture fixture;
  const QList<QAction*> bar = fixture.window->menuBar()->actions();
  QCOMPARE(captions(bar), QStringList({"File", "Options", "Score", "Help"}));
  QCOMPARE(captions(bar[0]->menu()->actions()), QStringList({"New Game", "-", "Exit"}));
  QCOMPARE(captions(bar[3]->menu()->actions()), QStringList({"How to play", "About"}));
  // Options and Score are commands on the bar, with nothing to drop down.
  QCOMPARE(bar[1], fixture.window->Options);
  QCOMPARE(bar[2], fixture.window->score_mnu);
  QVERIFY(bar[1]->menu() == nullptr);
  QVERIFY(bar[2]->menu() == nullptr);
}

void MainWindow::no_access_keys_or_shortcuts() {
  GameFixture fixture;
  QList<QAction*> all = fixture.window->menuBar()->actions();
  // Walks a list fetched anew from the bar, because appending to the one being walked could
  // invalidate the loop's iterators.
  for (QAction* action : fixture.window->menuBar()->actions())
    if (action->menu()) all += action->menu()->actions();
  // Four entries on the bar, three under File with the separator, and two under Help make 9. A
  // wrong count would mean that the loop below misses some.
  QCOMPARE(all.size(), 4 + 3 + 2);
  for (QAction* action : all) {
    // In Qt an ampersand in a caption marks the next letter as its access key.
    QVERIFY2(!action->text().contains('&'), qPrintable(action->text()));
    QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
    // shortcut() gives the first key sequence and shortcuts() the whole list, so both are checked.
    QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->text()));
  }
  for (QPushButton* button : fixture.window->findChildren<QPushButton*>()) {
    QVERIFY(!button->text().contains('&'));
    QVERIFY(button->shortcut().isEmpty());
  }
}

void MainWindow::commands_open_their_windows_data() {
  QTest::addColumn<QString>("command");
  // Form can be a column type because it is declared to Qt's meta-type system at the top of the
  // file.
  QTest::addColumn<Form>("form");
  QTest::addColumn<QString>("title");
  // The first value is the action's object name, by which findChild looks it up, not the caption
  // on the menu.
  QTest::newRow("Options") << "Options" << Form::Game_Options << "Options";
  QTest::newRow("Score") << "score_mnu" << Form::Scores << "Scores";
  QTest::newRow("Help, How to play") << "How_to_play" << Form::how_to_play1 << "How to play";
  QTest::newRow("Help, About") << "About_us" << Form::About1 << "About us";
  QTest::newRow("File, New Game") << "New_Game" << Form::levels << "Levels";
}

void MainWindow::commands_open_their_windows() {
  QFETCH(QString, command);
  QFETCH(Form, form);
  QFETCH(QString, title);
  GameFixture fixture;
  auto* action = fixture.window->findChild<QAction*>(command);
  // findChild gives null when no action has this name; the test then ends here instead of
  // triggering a null pointer.
  QVERIFY(action);
  action->trigger();
  QWidget* window = fixture.window->opener().find(form);
  QVERIFY(window);
  QVERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), title);
  // The native window exists once the widget has been shown, so its title can be compared with the
  // widget's own.
  QCOMPARE(window->windowHandle()->title(), title);
  // A window of its own, not inside the main window, and modeless.
  QVERIFY(window->isWindow());
  // A parent would destroy the window along with itself. Having none is what lets these windows
  // outlive the main window after Exit.
  QVERIFY(window->parentWidget() == nullptr);
  QCOMPARE(window->windowModality(), Qt::NonModal);
  // Closing therefore destroys the window, and the next command has to build a new one.
  QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void MainWindow::bar_commands_run_on_a_click_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<Form>("form");
  QTest::newRow("Options") << "Options" << Form::Game_Options;
  QTest::newRow("Score") << "score_mnu" << Form::Scores;
}

void MainWindow::bar_commands_run_on_a_click() {
  QFETCH(QString, command);
  QFETCH(Form, form);
  GameFixture fixture;
  auto* action = fixture.window->findChild<QAction*>(command);
  // The spy has to exist before the click. A count of 0 would mean that the click never reached
  // the command, and 2 that it ran twice.
  QSignalSpy triggered(action, &QAction::triggered);
  click_on_bar(*fixture.window, action);
  QCOMPARE(triggered.count(), 1);
  QWidget* window = fixture.window->opener().find(form);
  QVERIFY(window && window->isVisible());
  // No drop-down opened on the way.
  for (QMenu* menu : fixture.window->findChildren<QMenu*>()) QVERIFY(!menu->isVisible());
}

void MainWindow::new_game_from_the_button_and_the_menu() {
  for (const bool from_menu : {false, true}) {
    // Built inside the loop, so the menu's pass starts from a new game and windows, not from what
    // the button's pass left behind.
    GameFixture fixture;
    if (from_menu)
      fixture.window->New_Game->trigger();
    else
      QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
    // Both routes have to do the same three things: put five balls on the board, start the clock
    // and open Levels at its place.
    QCOMPARE(ball_count(fixture.game()), 5);
    QVERIFY(fixture.window->timer()->isActive());
    QWidget* levels = fixture.window->opener().find(Form::levels);
    QVERIFY(levels && levels->isVisible());
    QCOMPARE(levels->pos(), placed_spot(*fixture.window));
  }
}

void MainWindow::end_game_asks_a_name_and_lists_the_scores() {
  GameFixture fixture;
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  // The answer is laid ready before End Game is clicked, because the name is asked for during that
  // click.
  fixture.boxes.answers = {"Ann"};
  QTest::mouseClick(fixture.window->Command2, Qt::LeftButton);
  // The last box recorded is the question for the name; the two fields after the prompt are empty.
  QCOMPARE(fixture.boxes.shown.back(), "InputBox|Enter your name:||");
  // Ending the game stops the clock and clears the board, and the scores window opens without a
  // further command.
  QVERIFY(!fixture.window->timer()->isActive());
  QCOMPARE(ball_count(fixture.game()), 0);
  QWidget* scores = fixture.window->opener().find(Form::Scores);
  QVERIFY(scores && scores->isVisible());
  QCOMPARE(scores->pos(), placed_spot(*fixture.window));
}

void MainWindow::placed_windows_follow_the_moved_main_window_data() {
  QTest::addColumn<Form>("form");
  QTest::addColumn<QString>("command");
  QTest::newRow("How to play") << Form::how_to_play1 << "How_to_play";
  QTest::newRow("About") << Form::About1 << "About_us";
  QTest::newRow("Scores") << Form::Scores << "score_mnu";
  QTest::newRow("Levels") << Form::levels << "New_Game";
}

void MainWindow::placed_windows_follow_the_moved_main_window() {
  QFETCH(Form, form);
  QFETCH(QString, command);
  GameFixture fixture;
  // The player moves the main window before opening the other one.
  fixture.window->move(310, 170);
  // The window system may report the move later, so the macro processes events until the position
  // is right. Opening the other window sooner could place it by the old corner.
  QTRY_COMPARE(fixture.window->frameGeometry().topLeft(), QPoint(310, 170));
  fixture.window->findChild<QAction*>(command)->trigger();
  QWidget* window = fixture.window->opener().find(form);
  QVERIFY(window);
  // Literal pixels, 377 and 237, check the offset independently of to_pixels.
  QCOMPARE(window->frameGeometry().topLeft(), QPoint(310 + 67, 170 + 67));
  // Not kept inside the screen: a main window near the bottom right corner
  // puts the other window partly off it.
  window->close();
  // Deletion comes after close(). Triggering the command earlier could find the old window and
  // move it, and no new one would be placed.
  QTRY_VERIFY(fixture.window->opener().find(form) == nullptr);
  const QRect screen = fixture.window->screen()->geometry();
  // With its corner 100 pixels before the screen's last pixel, the 500 by 433 window reaches past
  // both edges. The other window starts 67 further on, only 33 before that last pixel.
  fixture.window->move(screen.bottomRight() - QPoint(100, 100));
  QTRY_COMPARE(fixture.window->pos(), screen.bottomRight() - QPoint(100, 100));
  fixture.window->findChild<QAction*>(command)->trigger();
  QCOMPARE(fixture.window->opener().find(form)->pos(), placed_spot(*fixture.window));
}

void MainWindow::options_keeps_the_default_position() {
  GameFixture fixture;
  fixture.window->move(310, 170);
  QTRY_COMPARE(fixture.window->pos(), QPoint(310, 170));
  fixture.window->Options->trigger();
  QWidget* options = fixture.window->opener().find(Form::Game_Options);
  QVERIFY(options);
  // Qt sets this attribute when a window is given a position explicitly, so its absence shows that
  // the placement was left to the system.
  QVERIFY(!options->testAttribute(Qt::WA_Moved));
  QVERIFY(options->pos() != placed_spot(*fixture.window));
  // Chosen again, it only comes to the front where it is.
  options->move(40, 30);
  fixture.window->Options->trigger();
  // The same pointer and the position 40, 30 show that the open window was neither rebuilt nor
  // moved.
  QCOMPARE(fixture.window->opener().find(Form::Game_Options), options);
  QCOMPARE(options->pos(), QPoint(40, 30));
}

void MainWindow::opening_an_open_window_moves_it_back_without_rebuilding() {
  GameFixture fixture;
  fixture.window->How_to_play->trigger();
  QPointer<QWidget> help = fixture.window->opener().find(Form::how_to_play1);
  QVERIFY(help);
  // The player drags it away and the main window elsewhere; a mark in a
  // label shows whether the window's load step runs again.
  help->move(20, 400);
  fixture.window->move(250, 90);
  // The second opening has to use the new corner, so the move must have arrived first.
  QTRY_COMPARE(fixture.window->pos(), QPoint(250, 90));
  auto* Label1 = help->findChild<QLabel*>("Label1");
  const QString text = help->findChild<QLabel*>("Label2")->text();
  // A dynamic property belongs to this one label object. A rebuilt label would lack it even if it
  // happened to get the same address.
  Label1->setProperty("mark", true);
  fixture.window->How_to_play->trigger();
  QCOMPARE(fixture.window->opener().find(Form::how_to_play1), help.data());
  QCOMPARE(help->findChild<QLabel*>("Label1"), Label1);
  QVERIFY(Label1->property("mark").toBool());
  QCOMPARE(help->findChild<QLabel*>("Label2")->text(), text);
  // The place follows the main window's present corner: from 250, 90 it comes to 317, 157, not to
  // where the window first opened.
  QCOMPARE(help->pos(), placed_spot(*fixture.window));
  QVERIFY(help->isVisible());
  // Only one How to play window exists.
  int copies = 0;
  // The application's list is searched instead of the opener, which would not show a second copy
  // it had lost track of.
  for (QWidget* window : QApplication::topLevelWidgets())
    copies += qobject_cast<HowToPlayWindow*>(window) ? 1 : 0;
  QCOMPARE(copies, 1);
}

void MainWindow::exit_closes_only_the_main_window() {
  GameFixture fixture;
  fixture.window->About_us->trigger();
  fixture.window->How_to_play->trigger();
  // QPointers turn null if a window is destroyed, so the checks after Exit can't touch a deleted
  // one.
  QPointer<QWidget> about = fixture.window->opener().find(Form::About1);
  QPointer<QWidget> help = fixture.window->opener().find(Form::how_to_play1);
  fixture.window->Exit->trigger();
  // Exit puts no question and no message before the player.
  QVERIFY(fixture.boxes.shown.empty());
  // The main window is closed and destroyed; the others stay open.
  QTRY_VERIFY(fixture.window.isNull());
  QVERIFY(about && about->isVisible());
  QVERIFY(help && help->isVisible());
}

void MainWindow::exit_during_a_game_records_nothing() {
  GameFixture fixture;
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  for (int tick = 0; tick < 3; ++tick)
    QMetaObject::invokeMethod(fixture.window->timer(), "timeout");
  // Proves that a game was under way with time on its clock, so there was something that Exit
  // could have recorded.
  QCOMPARE(fixture.game().seconds, 3);
  fixture.window->Exit->trigger();
  QTRY_VERIFY(fixture.window.isNull());
  QVERIFY(fixture.boxes.shown.empty());
  QVERIFY(!QFile::exists(QString::fromLatin1(score_file_name)));
}

void MainWindow::reachable_by_a_screen_reader() {
  GameFixture fixture;
  Orbilan2Window& window = *fixture.window;
  QCOMPARE(accessible_name(&window), "Orbilan");
  QCOMPARE(accessible_name(window.Command1), "New Game");
  QCOMPARE(accessible_name(window.Command2), "End Game");
  QCOMPARE(accessible_name(window.board()), "Board");
  QCOMPARE(accessible_name(window.findChild<QLabel*>("Label1")), "Score: 0");
  // The labels tell what they show now.
  QTest::mouseClick(window.Command1, Qt::LeftButton);
  // One tick after New Game gives 00:01, so the name has to follow the label's current text and
  // not the one it was created with.
  QMetaObject::invokeMethod(window.timer(), "timeout");
  QCOMPARE(accessible_name(window.findChild<QLabel*>("Label2")), "Time: 00:01");
  // The board lies in the window's client area as a screen reader walks it.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
  bool board_found = false;
  // Looks exactly two levels down: the window's children, then theirs. The board counts as found
  // if it is a direct child of one of those areas.
  for (int i = 0; i < face->childCount(); ++i) {
    QAccessibleInterface* area = face->child(i);
    for (int k = 0; k < area->childCount(); ++k)
      board_found |= area->child(k)->object() == window.board();
  }
  QVERIFY(board_found);
}

void MainWindow::process_ends_when_the_last_window_closes() {
  // Run in the application's own event loop, so that the loop ending shows
  // when the process would end.
  QVERIFY(QApplication::quitOnLastWindowClosed());
  GameFixture fixture;
  fixture.window->About_us->trigger();
  // About is opened before the loop starts, so one window remains when the main window goes.
  QPointer<QWidget> about = fixture.window->opener().find(Form::About1);
  QStringList events;
  // The connection is kept so that it can be cut at the end. The lambda refers to the local list,
  // but this object lives on, and a later signal would write to a list that is gone.
  QMetaObject::Connection watch = connect(qApp, &QGuiApplication::lastWindowClosed, this,
                                          [&events] { events << "last window closed"; });
  QTimer exit_game, close_about, give_up;
  // Each timer fires once per start, so no step can enter the list of events twice.
  for (QTimer* timer : {&exit_game, &close_about, &give_up}) timer->setSingleShot(true);
  connect(&exit_game, &QTimer::timeout, this, [&] {
    fixture.window->Exit->trigger();
    events << "exit";
    // Started only after Exit; the 100 milliseconds give the event loop time to destroy the main
    // window before its absence is recorded.
    close_about.start(100);
  });
  connect(&close_about, &QTimer::timeout, this, [&] {
    events << (fixture.window ? "main window open" : "main window gone");
    events << (about && about->isVisible() ? "about open" : "about gone");
    // The signal is emitted inside close(), which is why "last window closed" stands before "about
    // closed" in the expected list.
    about->close();
    events << "about closed";
  });
  // If closing the last window doesn't end the loop, this does after five seconds with code 1, so
  // the test fails instead of hanging.
  connect(&give_up, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
  // A zero timeout fires once the loop is running, so Exit takes place inside exec().
  exit_game.start(0);
  give_up.start(5000);
  QCOMPARE(QApplication::exec(), 0);
  // Has to come before the list of events goes out of scope.
  disconnect(watch);
  QCOMPARE(events, QStringList({"exit", "main window gone", "about open", "last window closed",
                                "about closed"}));
}

QTEST_MAIN(MainWindow)
#include "test_main_window.moc"
