#include "tests/support/qt/secondary_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimerEvent>

namespace orbilan {

void tick(QTimer& timer, int count) {
  for (int i = 0; i < count && timer.isActive(); ++i) {
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
  }
}

void flush_deletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void destroy_all_windows() {
  // Popups are top-level too, but belong to a control: only windows without
  // a parent are destroyed, and each takes its popups along.
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) windows << window;
  for (const QPointer<QWidget>& window : windows)
    if (window && !window->parentWidget()) delete window;
}

QString accessible_name(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QString("(not reachable)");
}

}  // namespace orbilan
