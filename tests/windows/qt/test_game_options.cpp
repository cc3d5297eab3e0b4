// The Options window, opened from the main window's menu as the player does:
// the boxes it shows, Ok's range test with its error boxes, and the colour
// list that repaints the board.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "tests/windows/options_table.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// The fields are the kind of box, its text, its style number and its title, joined by bars. The
// fixture's boxes are compared with this text whole, so any change in wording, icon or title fails
// the tests.
const char* const first_error =
    "MsgBox|Number of Circles in turn can be between 1 to 20!|16|ERROR!";
const char* const second_error =
    "MsgBox|Number of Circles to delete can be between 3 to 6!|16|ERROR!";

// Returns the window the opener holds for this form. While Options is open, a second call returns
// the same window, text boxes untouched. Once it has been closed and its deletion flushed, the old
// pointer is dead and the window must be opened again.
QWidget* open_options(GameFixture& fixture) {
  fixture.window->Options->trigger();
  return fixture.window->opener().find(Form::Game_Options);
}

// Replaces a box's text by typing, as the player does.
void type_into(QWidget* options, const char* box, const QString& text) {
  // Key clicks insert at the cursor, so the old text has to be selected and deleted first, else
  // "9" would be added to the "5" already there. An empty `text` leaves the box empty.
  auto* edit = control<QLineEdit>(options, box);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// The click is delivered synchronously, so when this returns the range tests have run and any
// error boxes have been recorded. The window is by then hidden but not yet deleted;
// flush_deletions() does that.
void press_ok(QWidget* options) {
  QTest::mouseClick(control<QPushButton>(options, "Command1"), Qt::LeftButton);
}

// Types both boxes and presses Ok.
void submit(QWidget* options, const QString& first, const QString& second) {
  type_into(options, "Text1", first);
  type_into(options, "Text2", second);
  press_ok(options);
}

// Opens the list and clicks its entry.
void pick(QWidget* options, const QString& entry) {
  auto* combo = control<QComboBox>(options, "Combo1");
  // The popup is a window of its own and has to be on screen before its entries can be located and
  // clicked.
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  // `entry` must be one of the list's texts: for any other, findText gives -1 and the index is
  // invalid, so there would be no entry to click.
  const QModelIndex index = combo->model()->index(combo->findText(entry), 0);
  const QPoint at = list->visualRect(index).center();
  // The list ignores a release that comes right after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // visualRect gives viewport coordinates, so both mouse events go to the viewport and not to the
  // list itself. The pointer moves onto the entry first, as a real mouse would.
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Reads the colours the game holds, not the pixels on screen. Cells count from 1 to 100, and one
// square of another colour is enough for false.
bool all_squares_are(Orbilan2& game, Colour colour) {
  for (int n = 1; n <= 100; ++n)
    if (game.Shape1[n].BackColor != colour) return false;
  return true;
}

}  // namespace

// Each test builds its own GameFixture, so the settings start at 5 balls a turn and 4 to delete;
// those two numbers recur below as the values kept when nothing is stored. Qt Test runs a slot
// ending in _data first, to fill the table for the slot of the same name.
class GameOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test and each data row, also when a check has failed and returned early.
  // Options can outlive the main window, so one left open would otherwise reach the next test.
  void cleanup() { destroy_all_windows(); }

  void window_has_its_frame_and_controls();
  void boxes_show_the_settings_data();
  void boxes_show_the_settings();
  void ok_stores_each_box_that_passes_data();
  void ok_stores_each_box_that_passes();
  void point_whatever_the_desktop_locale();
  void opening_it_again_keeps_what_is_typed();
  void accepted_texts_are_shown_again_as_typed();
  void values_last_until_levels_opens_afresh();
  void picking_a_colour_repaints_every_square_data();
  void picking_a_colour_repaints_every_square();
  void close_box_keeps_the_colour_and_stores_nothing();
  void typing_into_the_colour_field_does_nothing();
  void list_shows_nothing_selected_at_every_opening();
  void colour_survives_new_game_and_end_game();
  void works_on_after_the_main_window_closed();
};

void GameOptionsTest::window_has_its_frame_and_controls() {
  GameFixture fixture;
  QWidget* options = open_options(fixture);
  QVERIFY(options);
  QCOMPARE(options->objectName(), "Game_Options");
  QCOMPARE(options->windowTitle(), "Options");
  QVERIFY(options->isWindow());
  QCOMPARE(options->size(), QSize(312, 191));
  // Equal minimum and maximum sizes mean the player cannot resize the window.
  QCOMPARE(options->minimumSize(), options->maximumSize());
  QVERIFY(!options->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!options->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(options->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  const char* const labels[][2] = {{"Label1", "Color of squers"},
                                   {"Label2", "Number of circles to load on turn"},
                                   {"Label3", "Number of circles to delete"}};
  // The heights of 17 are only a lower bound: position and width must match exactly, but a label
  // may grow downwards when its wrapped text needs more room in the desktop's font.
  const QRect label_boxes[] = {{16, 16, 81, 17}, {16, 48, 161, 17}, {16, 80, 161, 17}};
  for (int i = 0; i < 3; ++i) {
    auto* label = control<QLabel>(options, labels[i][0]);
    QCOMPARE(label->text(), labels[i][1]);
    QCOMPARE(label->geometry().topLeft(), label_boxes[i].topLeft());
    QCOMPARE(label->width(), label_boxes[i].width());
    // Wrapped at blanks, and tall enough that no word is cut.
    QVERIFY(label->wordWrap());
    QVERIFY(label->height() >= std::max(17, label->heightForWidth(label->width())));
  }
  QCOMPARE(control<QPushButton>(options, "Command1")->text(), "Ok");
  QCOMPARE(control<QLineEdit>(options, "Text1")->geometry(), QRect(184, 48, 33, 25));
  QCOMPARE(control<QLineEdit>(options, "Text2")->geometry(), QRect(184, 80, 33, 25));
  auto* combo = control<QComboBox>(options, "Combo1");
  QVERIFY(combo->isEditable());
  QCOMPARE(combo->geometry(), QRect(96, 16, 97, 21));
  QCOMPARE(combo->palette().color(QPalette::Base), QColor(192, 192, 192));
  QCOMPARE(combo->count(), 3);
  QCOMPARE(combo->itemText(0), "Gray");
  QCOMPARE(combo->itemText(1), "Red");
  QCOMPARE(combo->itemText(2), "Green");
}

void GameOptionsTest::boxes_show_the_settings_data() {
  QTest::addColumn<QString>("level");  // empty: no New Game yet
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("second");
  // The pair 5 and 4 belongs to none of the three levels below, which set equal numbers, so this
  // row also shows that no level has been applied yet.
  QTest::newRow("before any New Game") << "" << 5 << 4;
  QTest::newRow("after New Game") << "Option1" << 3 << 3;
  QTest::newRow("after Normal") << "Option2" << 4 << 4;
  QTest::newRow("after Master") << "Option3" << 5 << 5;
}

void GameOptionsTest::boxes_show_the_settings() {
  QFETCH(QString, level);
  QFETCH(int, first);
  QFETCH(int, second);
  GameFixture fixture;
  // New Game opens the levels window, and clicking a radio button there must be enough to store
  // that level's numbers: nothing is confirmed before Options is opened.
  if (!level.isEmpty()) {
    QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
    QWidget* levels = fixture.window->opener().find(Form::levels);
    QTest::mouseClick(control<QRadioButton>(levels, qPrintable(level)), Qt::LeftButton);
  }
  QWidget* options = open_options(fixture);
  QCOMPARE(control<QLineEdit>(options, "Text1")->text(), QString::number(first));
  QCOMPARE(control<QLineEdit>(options, "Text2")->text(), QString::number(second));
}

// The rows come from a shared table. It has to provide the columns first, second, first_passes and
// second_passes, as the test fetches them by these names and types.
void GameOptionsTest::ok_stores_each_box_that_passes_data() { options_ok_rows(); }

void GameOptionsTest::ok_stores_each_box_that_passes() {
  QFETCH(QString, first);
  QFETCH(QString, second);
  QFETCH(bool, first_passes);
  QFETCH(bool, second_passes);
  GameFixture fixture;
  // A QPointer becomes null when the window is deleted, which the last check relies on.
  QPointer<QWidget> options = open_options(fixture);
  type_into(options, "Text1", first);
  type_into(options, "Text2", second);
  // What each box shows while an error box is open.
  QStringList boxes_seen;
  // Called while an error box is open. It captures locals by reference, which is fine as the boxes
  // open only during press_ok below.
  fixture.boxes.while_open = [&] {
    boxes_seen << control<QLineEdit>(options, "Text1")->text() + "|" +
                      control<QLineEdit>(options, "Text2")->text();
  };

  press_ok(options);

  // A box that passes stores its text exactly as typed; one that fails leaves the starting number
  // in place. Each box is judged alone, so one may be stored while the other is refused.
  const Setting first_kept = std::int16_t{5};
  const Setting second_kept = std::int16_t{4};
  QCOMPARE(fixture.settings.circles_on_turn,
           first_passes ? Setting(first.toStdString()) : first_kept);
  QCOMPARE(fixture.settings.circles_to_delete,
           second_passes ? Setting(second.toStdString()) : second_kept);
  // The error boxes in order; the first box shows its setting again before
  // the second box is decided.
  std::vector<std::string> expected;
  QStringList expected_seen;
  // If both boxes fail with 21 and 2 typed, the first error box opens over "21|2". The first box
  // then goes back to 5, so the second error box opens over "5|2", and the second box ends at 4.
  if (!first_passes) {
    expected.push_back(first_error);
    expected_seen << first + "|" + second;
  }
  if (!second_passes) {
    expected.push_back(second_error);
    expected_seen << (first_passes ? first : "5") + "|" + second;
  }
  QCOMPARE(fixture.boxes.shown, expected);
  QCOMPARE(boxes_seen, expected_seen);
  // Ok closes the window even after an error. Deletion is deferred, so the boxes can still be read
  // here, but no longer after flush_deletions().
  QVERIFY(options && options->isHidden());
  QCOMPARE(control<QLineEdit>(options, "Text1")->text(), first_passes ? first : "5");
  QCOMPARE(control<QLineEdit>(options, "Text2")->text(), second_passes ? second : "4");
  flush_deletions();
  QVERIFY(!options);
}

void GameOptionsTest::point_whatever_the_desktop_locale() {
  // On a desktop whose numbers use a decimal comma, "." is still the point.
  const QLocale previous;
  // The default locale is shared by the whole program. It is put back before the first check,
  // because a failing check returns at once and would leave the later tests running in German.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  GameFixture fixture;
  QWidget* options = open_options(fixture);
  // Read with a decimal comma, "3,5" would be 3.5 and pass the range of 3 to 6, so the error box
  // shows that the comma is not taken as the point.
  submit(options, "2.5", "3,5");
  QLocale::setDefault(previous);
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::string("2.5")));
  QCOMPARE(fixture.boxes.shown, std::vector<std::string>{second_error});
}

void GameOptionsTest::opening_it_again_keeps_what_is_typed() {
  GameFixture fixture;
  QWidget* options = open_options(fixture);
  type_into(options, "Text1", "9");
  QCOMPARE(open_options(fixture), options);
  QCOMPARE(control<QLineEdit>(options, "Text1")->text(), "9");
  // Typing alone stores nothing; only Ok does.
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::int16_t{5}));
}

void GameOptionsTest::accepted_texts_are_shown_again_as_typed() {
  GameFixture fixture;
  QWidget* options = open_options(fixture);
  // The upper limit is not a plain 6: 6.99 passes without an error box. "1.0" would come back as
  // "1" if the setting were kept as a number.
  submit(options, "1.0", "6.99");
  flush_deletions();
  QVERIFY(fixture.boxes.shown.empty());

  options = open_options(fixture);
  QCOMPARE(control<QLineEdit>(options, "Text1")->text(), "1.0");
  QCOMPARE(control<QLineEdit>(options, "Text2")->text(), "6.99");
  // And the game reads them as numbers: one ball a turn, runs of seven.
  QEvent activate(QEvent::WindowActivate);
  // The main window takes over the settings when it is activated. Sending the event directly
  // avoids depending on the window system to move the focus.
  QApplication::sendEvent(fixture.window, &activate);
  QCOMPARE(fixture.game().turn_balls, 1);
  // A run is compared with the unrounded 6.99: 6 falls short and 7 is the first whole number to
  // reach it.
  QVERIFY(!fixture.settings.circles_to_delete.reached_by(6));
  QVERIFY(fixture.settings.circles_to_delete.reached_by(7));
}

void GameOptionsTest::values_last_until_levels_opens_afresh() {
  GameFixture fixture;
  QWidget* options = open_options(fixture);
  submit(options, "12", "6");
  // Opening the levels window is enough to replace 12 and 6 with 3 and 3; no level is clicked
  // here.
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::int16_t{3}));
  QCOMPARE(fixture.settings.circles_to_delete, Setting(std::int16_t{3}));
}

void GameOptionsTest::picking_a_colour_repaints_every_square_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("Gray") << "Gray" << QColor(128, 128, 128);
  QTest::newRow("Red") << "Red" << QColor(192, 0, 0);
  QTest::newRow("Green") << "Green" << QColor(0, 192, 0);
}

void GameOptionsTest::picking_a_colour_repaints_every_square() {
  QFETCH(QString, entry);
  QFETCH(QColor, colour);
  GameFixture fixture;
  // The squares start out gray, so without this odd colour the "Gray" row would pass even if
  // picking did nothing.
  for (int n = 1; n <= 100; ++n) fixture.game().Shape1[n].BackColor = RGB(1, 2, 3);
  QWidget* options = open_options(fixture);
  pick(options, entry);
  // The colour applies as soon as the entry is picked, with Options still open and Ok not pressed.
  QVERIFY(options->isVisible());
  QVERIFY(all_squares_are(fixture.game(), RGB(colour.red(), colour.green(), colour.blue())));
  // The board on screen, inside the first and the last square.
  const QImage board = fixture.window->board()->grab().toImage();
  QCOMPARE(board.pixelColor(centre_of(fixture.game(), 1)), colour);
  QCOMPARE(board.pixelColor(centre_of(fixture.game(), 100)), colour);
}

void GameOptionsTest::close_box_keeps_the_colour_and_stores_nothing() {
  GameFixture fixture;
  QPointer<QWidget> options = open_options(fixture);
  // Both 9 and 6 are within range and Ok would store them, so unchanged settings prove that
  // closing skips the storing and not that the values were refused.
  type_into(options, "Text1", "9");
  type_into(options, "Text2", "6");
  pick(options, "Red");
  options->close();
  flush_deletions();
  QVERIFY(!options);
  QVERIFY(all_squares_are(fixture.game(), RGB(192, 0, 0)));
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::int16_t{5}));
  QCOMPARE(fixture.settings.circles_to_delete, Setting(std::int16_t{4}));
  QVERIFY(fixture.boxes.shown.empty());
}

void GameOptionsTest::typing_into_the_colour_field_does_nothing() {
  GameFixture fixture;
  QWidget* options = open_options(fixture);
  auto* combo = control<QComboBox>(options, "Combo1");
  // Keys go to the list, which hands them to its edit field.
  combo->setFocus();
  // "Red" is a real entry on purpose: an editable Qt combo box normally selects a matching entry
  // when Return is pressed, and adds a text it does not know. Neither may happen, hence the checks
  // for the starting gray and for three entries.
  QTest::keyClicks(combo, "Red");
  QCOMPARE(combo->currentText(), "Red");
  QTest::keyClick(combo, Qt::Key_Return);
  // Leaving the field finishes the edit too.
  control<QLineEdit>(options, "Text1")->setFocus();
  QVERIFY(all_squares_are(fixture.game(), RGB(128, 128, 128)));
  QCOMPARE(combo->count(), 3);
}

void GameOptionsTest::list_shows_nothing_selected_at_every_opening() {
  GameFixture fixture;
  QPointer<QWidget> options = open_options(fixture);
  for (const char* entry : {"Green", "Red"}) {
    // Fetched anew in each round, because the previous list was deleted with its window.
    auto* combo = control<QComboBox>(options, "Combo1");
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), "");
    QCOMPARE(combo->count(), 3);
    pick(options, entry);
    QCOMPARE(combo->currentText(), entry);
    press_ok(options);
    flush_deletions();
    // Proves that the next opening builds a new window, so the empty field is not just an old one
    // reused. The picked colour stays on the board but is not shown in the list.
    QVERIFY(!options);
    options = open_options(fixture);
  }
  QCOMPARE(control<QComboBox>(options, "Combo1")->currentIndex(), -1);
  QCOMPARE(control<QComboBox>(options, "Combo1")->currentText(), "");
}

void GameOptionsTest::colour_survives_new_game_and_end_game() {
  GameFixture fixture;
  QWidget* options = open_options(fixture);
  pick(options, "Green");
  press_ok(options);
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  // New Game resets the two numbers but must leave the squares' colour alone.
  QVERIFY(all_squares_are(fixture.game(), RGB(0, 192, 0)));
  QTest::mouseClick(fixture.window->Command2, Qt::LeftButton);  // the name box is cancelled
  QVERIFY(all_squares_are(fixture.game(), RGB(0, 192, 0)));
}

void GameOptionsTest::works_on_after_the_main_window_closed() {
  GameFixture fixture;
  QPointer<QWidget> options = open_options(fixture);
  type_into(options, "Text1", "7");
  type_into(options, "Text2", "5");
  // Closing the main window deletes it, while Options stays open. The settings belong to the
  // fixture, so they can still be written and checked afterwards.
  fixture.window->close();
  flush_deletions();
  QVERIFY(!fixture.window);
  QVERIFY(options && options->isVisible());

  // There is no board left to repaint, and picking a colour must cope with that.
  pick(options, "Red");
  press_ok(options);
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::string("7")));
  QCOMPARE(fixture.settings.circles_to_delete, Setting(std::string("5")));
  flush_deletions();
  QVERIFY(!options);
}

// Supplies main() with a QApplication and runs the slots. The include after it is needed because a
// Q_OBJECT class defined in a .cpp file gets its generated code from the matching .moc file.
QTEST_MAIN(GameOptionsTest)
#include "test_game_options.moc"
