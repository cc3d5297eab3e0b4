// The secondary windows from the keyboard: Escape closes each as its close
// box does, and the keyboard is back in the main window; a window the
// keyboard opens frames its first focus at once, one the mouse opens shows
// no frame.

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "tests/support/qt/game_fixture.h"
#include "tests/support/qt/keyboard.h"
#include "tests/support/qt/secondary_windows.h"
#include "windows/qt/main_window.h"

using namespace orbilan;

namespace {

// The keys that open each window from the main window, New Game having the
// focus: New Game itself, or the menu bar (F10 opens File).
QList<int> keys_opening(Form form) {
  switch (form) {
    case Form::levels:
      return {Qt::Key_Space};
    case Form::Game_Options:
      return {Qt::Key_F10, Qt::Key_Right, Qt::Key_Return};
    case Form::Scores:
      return {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return};
    case Form::how_to_play1:
      return {Qt::Key_F10, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return};
    default:
      return {Qt::Key_F10, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return};
  }
}

// Opens the window with those keys, each to the window that has the
// keyboard, and waits until it has it.
QWidget* open_by_keys(GameFixture& fixture, Form form) {
  if (!activate(fixture.window)) return nullptr;
  for (const int k : keys_opening(form)) {
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::activeWindow();
    key(target, static_cast<Qt::Key>(k));
  }
  QWidget* window = fixture.window->opener().find(form);
  return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void forms_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("first_focus");
  QTest::newRow("Levels") << static_cast<int>(Form::levels) << "Option1";
  QTest::newRow("Options") << static_cast<int>(Form::Game_Options) << "Combo1";
  QTest::newRow("Scores") << static_cast<int>(Form::Scores) << "scroll_area";
  QTest::newRow("How to play") << static_cast<int>(Form::how_to_play1) << "Command1";
  QTest::newRow("About") << static_cast<int>(Form::About1) << "Label1";
}

}  // namespace

class WindowKeys : public QObject {
  Q_OBJECT

 private slots:
  void escape_closes_as_the_close_box_data() { forms_data(); }
  void escape_closes_as_the_close_box();
  void options_closed_by_escape_store_nothing();
  void the_first_focus_is_framed_for_the_keyboard_only_data() { forms_data(); }
  void the_first_focus_is_framed_for_the_keyboard_only();
};

void WindowKeys::escape_closes_as_the_close_box() {
  QFETCH(int, form);
  QFETCH(QString, first_focus);
  GameFixture fixture;
  QPointer<QWidget> window = open_by_keys(fixture, static_cast<Form>(form));
  QVERIFY(window);
  QCOMPARE(QApplication::focusWidget()->objectName(), first_focus);
  // What the close box sends the window.
  EventCount closes(*window, QEvent::Close);
  key(window, Qt::Key_Escape);
  QCOMPARE(closes.count, 1);
  flush_deletions();
  QVERIFY(window.isNull());
  // The keyboard is back in the main window, with no window manager to give
  // it there.
  QVERIFY(QTest::qWaitForWindowActive(fixture.window));
  QCOMPARE(QApplication::focusWidget(), fixture.window->Command1);
}

void WindowKeys::options_closed_by_escape_store_nothing() {
  GameFixture fixture;
  QPointer<QWidget> options = open_by_keys(fixture, Form::Game_Options);
  QVERIFY(options);
  key(options, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(options, "Text1"));
  key(options, Qt::Key_7);
  QCOMPARE(control<QLineEdit>(options, "Text1")->text(), "7");
  key(options, Qt::Key_Escape);
  flush_deletions();
  QVERIFY(options.isNull());
  QCOMPARE(fixture.settings.circles_on_turn, Setting(std::int16_t{5}));
}

void WindowKeys::the_first_focus_is_framed_for_the_keyboard_only() {
  QFETCH(int, form);
  QFETCH(QString, first_focus);
  QImage by_keys, by_mouse;
  {
    GameFixture fixture;
    QWidget* window = open_by_keys(fixture, static_cast<Form>(form));
    QVERIFY(window);
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus->objectName(), first_focus);
    QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
    by_keys = focus->grab().toImage();
  }
  {
    GameFixture fixture;
    // A click, then the window opened as a click on its command opens it.
    press(*fixture.window, pixel_at(5500, 5500));
    QWidget* window = fixture.opened(static_cast<Form>(form));
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus->objectName(), first_focus);
    QVERIFY(!window->testAttribute(Qt::WA_KeyboardFocusChange));
    by_mouse = focus->grab().toImage();
  }
  // The same control, framed only where the keyboard opened the window.
  QCOMPARE(by_keys.size(), by_mouse.size());
  int differing = 0;
  for (int y = 0; y < by_keys.height(); ++y)
    for (int x = 0; x < by_keys.width(); ++x)
      differing += by_keys.pixel(x, y) != by_mouse.pixel(x, y);
  QVERIFY2(differing > 0, "the keyboard's first focus shows no frame");
}

QTEST_MAIN(WindowKeys)
#include "test_window_keys.moc"
