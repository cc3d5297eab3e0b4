/*
 * An event filter on the application sees key and mouse presses before their widgets do. Each
 * press sets an attribute on the window it happened in, which focus_shown reads, and a
 * process-wide flag that carries the state over to windows shown later. The application object
 * must exist before watch_keyboard_use runs.
 */
#include "board/qt/keyboard_use.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace orbilan {

namespace {

bool last_press_was_a_key = false;

void show_keyboard_focus(QWidget& window, bool shown) {
  if (window.testAttribute(Qt::WA_KeyboardFocusChange) == shown) return;
  window.setAttribute(Qt::WA_KeyboardFocusChange, shown);
  // The focused widget is repainted here so that its frame appears or goes at once.
  if (QWidget* focus = window.focusWidget()) focus->update();
}

class KeyboardUse final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An application filter also receives events of objects that are no widgets; the cast below is
    // valid only for widgets.
    if (!watched->isWidgetType()) return false;
    QWidget& window = *static_cast<QWidget*>(watched)->window();
    switch (event->type()) {
      case QEvent::KeyPress:
        last_press_was_a_key = true;
        show_keyboard_focus(window, true);
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        last_press_was_a_key = false;
        show_keyboard_focus(window, false);
        break;
      case QEvent::Show:
        // A window the keyboard opened shows its first focus at once.
        if (watched == &window && last_press_was_a_key) show_keyboard_focus(window, true);
        break;
      default:
        break;
    }
    // Returning false passes the event on; true would swallow the key or click.
    return false;
  }
};

}  // namespace

bool focus_shown(const QWidget& widget) {
  return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paint_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect,
                       const QColor& background) {
  QStyleOptionFocusRect frame;
  frame.initFrom(&widget);
  frame.rect = rect;
  frame.backgroundColor = background;
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &widget);
}

void watch_keyboard_use() {
  // The static's initializer runs once, and the application, as parent, deletes the filter.
  static KeyboardUse* const watcher = [] {
    auto* made = new KeyboardUse(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(made);
    return made;
  }();
  (void)watcher;
}

}  // namespace orbilan
