#pragma once
// Helpers for the tests of the windows: finding a control by its name,
// ticking a timer through its own signal, holding back its real ticks,
// counting the events of a kind an object gets, clearing away the windows a
// test left open, and what a screen reader is told.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace orbilan {

// The control of that name in a window; stops the test program when there is
// none, since every use of it would fail anyway.
template <typename Control>
Control* control(QWidget* window, const char* name) {
  Control* found = window ? window->findChild<Control*>(name) : nullptr;
  if (!found) qFatal("no control named %s", name);
  return found;
}

// Lets the timer fire `count` times at once, without waiting: each timer
// event carrying the timer's own id makes it emit timeout(). A stopped
// timer gets none, as from the event loop (its id, -1, would match).
void tick(QTimer& timer, int count = 1);

// Holds back the real ticks of a timer that runs (the game's clock) while
// it lives, so that the ticks are exactly the ones the test gives, however
// slowly a busy machine runs it.
class RealTicksHeldBack final : public QObject {
 public:
  explicit RealTicksHeldBack(QTimer& timer);
  ~RealTicksHeldBack() override;
  RealTicksHeldBack(const RealTicksHeldBack&) = delete;
  RealTicksHeldBack& operator=(const RealTicksHeldBack&) = delete;

  // One tick, as tick() gives it.
  void tick();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QTimer& timer_;
  bool giving_ = false;
};

// Counts the events of one type (paints, closes) that an object gets.
class EventCount final : public QObject {
 public:
  EventCount(QObject& watched, QEvent::Type type);
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QEvent::Type type_;
};

// Runs the deferred deletions, so that a window closed with
// WA_DeleteOnClose is gone.
void flush_deletions();

// Destroys every top-level window still open (as a fixture goes, and in a
// test's cleanup), so that no window outlives the settings it refers to.
void destroy_all_windows();

// What a screen reader is told an object is called.
QString accessible_name(QObject* object);

}  // namespace orbilan
