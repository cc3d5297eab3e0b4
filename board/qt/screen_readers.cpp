/*
 * Announcer passes news to a ScreenReaders, whose desktop version forwards it to Qt. From Qt 6.8
 * on, an announcement event carries the text itself. Before that, each Announcer registers one
 * Notice at its first news and reuses it, changing its text and reporting it as shown again.
 */
#include "board/qt/screen_readers.h"

#include "board/qt/accessible_part.h"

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
class Notice final : public AccessiblePart<QWidget> {
 public:
  using AccessiblePart::AccessiblePart;

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? news : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invalid = !isValid();
    return state;
  }

  QString news;
};

#endif

}  // namespace

ScreenReaders& desktop_screen_readers() {
  static DesktopScreenReaders readers;
  return readers;
}

Announcer::~Announcer() {
  // The id stays 0 if no notice was ever registered; otherwise Qt's registry holds the Notice, and
  // this call removes and deletes it.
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
  // The text is set before the event goes out, because a reader that is told of the notice then
  // asks for its name.
  notice->news = text;
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  readers_.tell(shown);
#endif
}

}  // namespace orbilan
