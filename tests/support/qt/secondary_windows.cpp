/*
 * Drives timers by hand, filters and counts events, and clears away windows between tests. Timer
 * events are sent straight to the timer, and an application-wide filter can swallow the real ones
 * meanwhile.
 */
#include "tests/support/qt/secondary_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimerEvent>

namespace orbilan {

void tick(QTimer& timer, int count) {
  // Asked again before each event, as a slot on timeout() may stop the timer midway.
  for (int i = 0; i < count && timer.isActive(); ++i) {
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
  }
}

RealTicksHeldBack::RealTicksHeldBack(QTimer& timer) : timer_(timer) {
  qApp->installEventFilter(this);
}

RealTicksHeldBack::~RealTicksHeldBack() { qApp->removeEventFilter(this); }

void RealTicksHeldBack::tick() {
  // Lets the filter pass the tick given here, which is a timer event like the real ones.
  giving_ = true;
  orbilan::tick(timer_);
  giving_ = false;
}

bool RealTicksHeldBack::eventFilter(QObject* receiver, QEvent* event) {
  // Returning true stops the event; other objects' events and other types go through.
  return receiver == &timer_ && event->type() == QEvent::Timer && !giving_;
}

EventCount::EventCount(QObject& watched, QEvent::Type type) : type_(type) {
  watched.installEventFilter(this);
}

bool EventCount::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == type_) ++count;
  return QObject::eventFilter(watched, event);
}

void flush_deletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void destroy_all_windows() {
  // Popups are top-level too, but belong to a control: only windows without
  // a parent are destroyed, and each takes its popups along.
  QList<QPointer<QWidget>> windows;
  // Deleting one window may destroy others in the list; their QPointers then turn null and are
  // skipped.
  for (QWidget* window : QApplication::topLevelWidgets()) windows << window;
  for (const QPointer<QWidget>& window : windows)
    if (window && !window->parentWidget()) delete window;
}

QString accessible_name(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QString("(not reachable)");
}

}  // namespace orbilan
