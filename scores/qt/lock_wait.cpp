#include "scores/qt/lock_wait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace orbilan {

void EventLoopWait::begin() {
  // Filters run last installed first: this one comes before the windows'.
  QCoreApplication::instance()->installEventFilter(this);
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void EventLoopWait::pause(std::chrono::milliseconds step) {
  // A loop of its own, as a modal box's: it sleeps until an event comes or
  // the step is over.
  QEventLoop loop;
  QTimer::singleShot(step, &loop, &QEventLoop::quit);
  loop.exec();
}

void EventLoopWait::end() {
  QGuiApplication::restoreOverrideCursor();
  QCoreApplication::instance()->removeEventFilter(this);
}

bool EventLoopWait::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    // The close box: closing a window now would take the handler's away.
    // Refused, not only left undelivered, which would let it close.
    case QEvent::Close:
      event->ignore();
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace orbilan
