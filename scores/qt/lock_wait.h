#pragma once
// The wait for the score file's lock as the game's windows live through it.

#include <QObject>

#include "board/front_end.h"

namespace orbilan {

// Like a modal box, a wait holds the handler that asked for the file while
// the windows go on living: they repaint, the clock goes on ticking and being
// drawn, and a screen reader's questions are answered, since each pause runs
// the event loop for its step. And like a modal box, it keeps the player's
// presses, keys and close requests from every window of the game meanwhile:
// they are dropped, not kept for later, so that nothing the player did while
// the game could not answer runs once it can. The pointer shows the wait.
//
// The game has one thread, so this is where the time of a wait goes; the
// core asks again for the lock between two pauses. A wait that the lock
// ends at once (the usual case: another copy's append takes milliseconds)
// holds the input for no longer than that.
class EventLoopWait final : public QObject, public LockWait {
 public:
  void begin() override;
  void pause(std::chrono::milliseconds step) override;
  void end() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orbilan
