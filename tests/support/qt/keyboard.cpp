/*
 * Sends key clicks to a window's native handle, so that Qt passes them to the focused control, and
 * brings windows to the front.
 */
#include "tests/support/qt/keyboard.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "tests/support/qt/game_fixture.h"
#include "windows/qt/main_window.h"

namespace orbilan {

void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // windowHandle() is null until the native window exists, so the widget must be a top-level
  // window already shown.
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

void keys(QWidget* window, std::initializer_list<Qt::Key> sequence) {
  for (const Qt::Key k : sequence) key(window, k);
}

bool activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void tab_to_board(GameFixture& fixture) {
  // A failed check returns from this function, not from the test that called it.
  QVERIFY(activate(fixture.window));
  QCOMPARE(QApplication::focusWidget(), fixture.window->Command1);
  keys(fixture.window, {Qt::Key_Tab, Qt::Key_Tab});
  QCOMPARE(QApplication::focusWidget(), fixture.window->board());
}

}  // namespace orbilan
