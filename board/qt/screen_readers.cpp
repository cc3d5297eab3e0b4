#include "board/qt/screen_readers.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace orbilan {

namespace {

class DesktopScreenReaders final : public ScreenReaders {
 public:
  bool listening() const override { return QAccessible::isActive(); }
  void tell(QAccessibleEvent& event) override { QAccessible::updateAccessibility(&event); }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A window's notification: one per window, outside its tree of controls, its
// name the last news. Showing it is what a screen reader speaks.
class Notice final : public QAccessibleInterface {
 public:
  explicit Notice(QWidget* window) : window_(window) {}

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? news : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invalid = window_.isNull();
    return state;
  }

  QString news;

 private:
  QPointer<QWidget> window_;
};

#endif

}  // namespace

ScreenReaders& desktop_screen_readers() {
  static DesktopScreenReaders readers;
  return readers;
}

Announcer::~Announcer() {
  if (notice_) QAccessible::deleteAccessibleInterface(notice_);
}

void Announcer::announce(const QString& text) {
  if (text.isEmpty() || !readers_.listening()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(&window_, text);
  readers_.tell(announcement);
#else
  if (!notice_) notice_ = QAccessible::registerAccessibleInterface(new Notice(&window_));
  auto* notice = static_cast<Notice*>(QAccessible::accessibleInterface(notice_));
  notice->news = text;
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  readers_.tell(shown);
#endif
}

}  // namespace orbilan
