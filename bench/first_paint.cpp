#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace orbilan {

namespace {

class FirstPaint final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Queued, so that this first paint is still done and counted.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace

void quit_after_first_paint(QWidget& widget) { widget.installEventFilter(new FirstPaint(&widget)); }

}  // namespace orbilan
