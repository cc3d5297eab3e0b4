// The Levels window as New Game opens it: its presets, its placement beside
// the main window, and when a level reaches the game.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// Presses New Game through a fresh GameFixture and checks the Levels window that the opener then
// holds. A click on one of its options goes into two fields of the fixture's settings at once,
// while the running game takes the value over only when the main window is activated. The tests
// therefore read the settings right after a click, and the game's own number before and after an
// activation event. Closing leaves the settings alone, but the next New Game after it selects the
// first option and writes its number again.
QWidget* new_game(GameFixture& fixture) {
  QTest::mouseClick(fixture.window->Command1, Qt::LeftButton);
  return fixture.window->opener().find(Form::levels);
}

// New Game, then a click on one of the Levels window's options.
QWidget* new_game_choosing(GameFixture& fixture, const char* option) {
  QWidget* levels = new_game(fixture);
  QTest::mouseClick(control<QRadioButton>(levels, option), Qt::LeftButton);
  return levels;
}

// 1000 twips right of and below the main window's outer corner.
QPoint placed_spot(GameFixture& fixture) {
  // At 15 twips to a pixel, 1000 twips are 66.67 pixels, rounded to 67. The frame's corner is
  // used, title bar and border included, because pos() of a top-level window is measured the same
  // way.
  return fixture.window->frameGeometry().topLeft() + QPoint(67, 67);
}

// The expected value has to be a 16-bit integer, since the same settings fields can also hold
// text, as the strings assigned in one test show.
Setting number(int value) { return Setting(static_cast<std::int16_t>(value)); }

}  // namespace

class LevelsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each test and each data row, also when a failed check has left the
  // function early, so an open Levels window can't be found by the next test.
  void cleanup() { destroy_all_windows(); }

  void opens_at_first_level();
  void each_option_writes_its_pair_data();
  void each_option_writes_its_pair();
  void ok_and_close_box_close_without_writing_data();
  void ok_and_close_box_close_without_writing();
  void new_game_while_open_moves_it_back();
  void new_game_after_close_starts_again();
  void level_reaches_the_game_at_activation();
};

void LevelsTest::opens_at_first_level() {
  GameFixture fixture;
  QWidget* levels = new_game(fixture);
  // A failed check returns from the test function, so the lines below never use a null window.
  QVERIFY(levels);
  QVERIFY(levels->isWindow() && levels->isVisible());
  QCOMPARE(levels->objectName(), "levels");
  QCOMPARE(levels->windowTitle(), "Levels");
  QCOMPARE(levels->size(), QSize(173, 131));
  QVERIFY(levels->minimumSize() != levels->maximumSize());  // resizable
  QCOMPARE(levels->pos(), placed_spot(fixture));
  // Opening the window is enough to write the first option's number, with no click on an option.
  QCOMPARE(fixture.settings.circles_on_turn, number(3));
  QCOMPARE(fixture.settings.circles_to_delete, number(3));

  QCOMPARE(control<QLabel>(levels, "Label4")->text(), "Dificalt");
  QCOMPARE(control<QLabel>(levels, "Label4")->geometry(), QRect(16, 24, 73, 17));
  const char* const names[] = {"Option1", "Option2", "Option3"};
  const char* const captions[] = {"Beginer", "Normal", "Master"};
  for (int i = 0; i < 3; ++i) {
    auto* option = control<QRadioButton>(levels, names[i]);
    QCOMPARE(option->text(), captions[i]);
    // Mapped to window coordinates, so the result doesn't depend on which widget holds the
    // buttons. The tops come to 24, 48 and 72.
    QCOMPARE(option->mapTo(levels, QPoint(0, 0)), QPoint(96, 24 + 24 * i));
    QCOMPARE(option->height(), 17);
    // At least as wide as laid out, and wide enough for its whole caption.
    QVERIFY(option->width() >= std::max(57, option->sizeHint().width()));
    // The top right corner is the button's last column, so it must be strictly less than the
    // window's width.
    QVERIFY(option->mapTo(levels, option->rect().topRight()).x() < levels->width());
    QCOMPARE(option->isChecked(), i == 0);
  }
  auto* ok = control<QPushButton>(levels, "Command1");
  QCOMPARE(ok->text(), "OK");
  QCOMPARE(ok->geometry(), QRect(24, 96, 113, 25));
}

void LevelsTest::each_option_writes_its_pair_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<int>("level");
  QTest::newRow("Beginer") << "Option1" << 3;
  QTest::newRow("Normal") << "Option2" << 4;
  QTest::newRow("Master") << "Option3" << 5;
}

void LevelsTest::each_option_writes_its_pair() {
  QFETCH(QString, option);
  QFETCH(int, level);
  GameFixture fixture;
  QWidget* levels = new_game(fixture);
  // Numbers typed in the Options window meanwhile; the choice overrides them,
  // also when it is the option already selected.
  fixture.settings.circles_on_turn = std::string("9");
  fixture.settings.circles_to_delete = std::string("6");
  auto* button = control<QRadioButton>(levels, qPrintable(option));
  // In the Beginer row the button is already checked, so a handler that reacted only to a change
  // of selection would leave "9" and "6" in place.
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(button->isChecked());
  QCOMPARE(fixture.settings.circles_on_turn, number(level));
  QCOMPARE(fixture.settings.circles_to_delete, number(level));
  // The count covers the window's radio buttons together, so a choice that failed to clear the
  // previous one would give 2.
  int checked = 0;
  for (const QRadioButton* any : levels->findChildren<QRadioButton*>()) checked += any->isChecked();
  QCOMPARE(checked, 1);
}

void LevelsTest::ok_and_close_box_close_without_writing_data() {
  QTest::addColumn<bool>("by_ok");
  QTest::newRow("OK") << true;
  QTest::newRow("close box") << false;
}

void LevelsTest::ok_and_close_box_close_without_writing() {
  QFETCH(bool, by_ok);
  GameFixture fixture;
  QPointer<QWidget> levels = new_game_choosing(fixture, "Option2");
  if (by_ok)
    QTest::mouseClick(control<QPushButton>(levels, "Command1"), Qt::LeftButton);
  else
    levels->close();
  // The closed window is deleted later, not inside close(). The pending deletion has to run before
  // the QPointer can turn null.
  flush_deletions();
  QVERIFY(!levels);
  QVERIFY(!fixture.window->opener().find(Form::levels));
  // The last choice stays in force.
  QCOMPARE(fixture.settings.circles_on_turn, number(4));
  QCOMPARE(fixture.settings.circles_to_delete, number(4));
}

void LevelsTest::new_game_while_open_moves_it_back() {
  GameFixture fixture;
  QPointer<QWidget> levels = new_game_choosing(fixture, "Option3");
  levels->move(levels->pos() + QPoint(150, 90));
  // Shows that the move took effect; otherwise the later position check would pass without
  // anything having been moved back.
  QVERIFY(levels->pos() != placed_spot(fixture));

  QCOMPARE(new_game(fixture), levels.data());
  QCOMPARE(levels->pos(), placed_spot(fixture));
  // The window is reused with its selection, so the numbers stay at 5 and don't fall back to 3.
  QVERIFY(control<QRadioButton>(levels, "Option3")->isChecked());
  QCOMPARE(fixture.settings.circles_on_turn, number(5));
  QCOMPARE(fixture.settings.circles_to_delete, number(5));
}

void LevelsTest::new_game_after_close_starts_again() {
  GameFixture fixture;
  QPointer<QWidget> levels = new_game_choosing(fixture, "Option3");
  levels->close();
  flush_deletions();
  QVERIFY(!levels);

  levels = new_game(fixture);
  QVERIFY(levels);
  // A new window starts from the first option although the settings still held 5 from the previous
  // one.
  QVERIFY(control<QRadioButton>(levels, "Option1")->isChecked());
  QCOMPARE(fixture.settings.circles_on_turn, number(3));
  QCOMPARE(fixture.settings.circles_to_delete, number(3));
}

void LevelsTest::level_reaches_the_game_at_activation() {
  GameFixture fixture;
  QCOMPARE(fixture.game().turn_balls, 5);  // the start's setting
  new_game_choosing(fixture, "Option2");
  // Until the player is back at the main window, moves add the old number.
  QCOMPARE(fixture.game().turn_balls, 5);
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack and
  // the result can be read on the next line.
  QApplication::sendEvent(fixture.window, &activate);
  QCOMPARE(fixture.game().turn_balls, 4);
}

QTEST_MAIN(LevelsTest)
#include "test_levels.moc"
