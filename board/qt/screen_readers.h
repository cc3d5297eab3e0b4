#pragma once
// Where the game's news for screen readers goes: the events that tell them
// what changed, and the announcements of what a move did. The game tells the
// desktop's screen readers through Qt's accessibility bridge; a test records
// what it is told instead, whether or not a screen reader listens.

#include <QAccessible>
#include <QString>

class QWidget;

namespace orbilan {

class ScreenReaders {
 public:
  virtual ~ScreenReaders() = default;
  // Whether anyone listens: what nobody would hear is not worked out.
  virtual bool listening() const = 0;
  virtual void tell(QAccessibleEvent& event) = 0;
};

// The desktop's screen readers, as Qt's bridge reaches them.
ScreenReaders& desktop_screen_readers();

// Says news from a window to screen readers, without moving the focus. Qt
// from 6.8 on announces it; before that the window shows a notification of
// that text, which a screen reader speaks as it arrives (Orca 43 hears
// nothing of a name or description change of the focused table cell).
class Announcer {
 public:
  // `window` is a top-level widget that outlives the announcer.
  Announcer(QWidget& window, ScreenReaders& readers) : window_(window), readers_(readers) {}
  ~Announcer();
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  ScreenReaders& readers() const { return readers_; }
  void announce(const QString& text);

 private:
  QWidget& window_;
  ScreenReaders& readers_;
  QAccessible::Id notice_ = 0;  // the notification, made at the first news
};

}  // namespace orbilan
