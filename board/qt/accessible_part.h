#pragma once
// A part of a widget that a screen reader sees as an object of its own: a
// square of the board, a row of the Scores list, a window's notice. It has
// no QObject, no children and no text to set, and it stands for nothing once
// its widget is gone.

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace orbilan {

template <typename Widget>
class AccessiblePart : public QAccessibleInterface {
 public:
  explicit AccessiblePart(Widget* widget) : widget_(widget) {}

  bool isValid() const override { return !widget_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(widget_.data());
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // The widget the part belongs to, null once it is gone.
  Widget* widget() const { return widget_.data(); }

 private:
  QPointer<Widget> widget_;
};

}  // namespace orbilan
