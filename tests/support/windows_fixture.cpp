/*
 * Closes leftover windows and looks up accessible names for the window tests.
 */
#include "tests/support/windows_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace orbilan {

void close_every_window() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->close();
  // A window that deletes itself on closing only has its deletion posted, so it is carried out
  // here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString accessible_name(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QString("(not reachable)");
}

}  // namespace orbilan
