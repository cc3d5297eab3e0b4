#pragma once
// The front end without windows: boxes that are recorded and answered from a
// script, an opener that records which windows were asked for or closed, a wait
// for the score file's lock on a clock of its own, and a random source that
// gives scripted values. Tests, benchmarks and fuzz targets run
// the core on these; the game itself never does.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/front_end.h"
#include "board/random.h"

namespace orbilan {

// Records every box in order ("MsgBox|Game Over|16|Game Over",
// "InputBox|Enter your name:||") and answers input boxes from a script.
class ScriptedBoxes final : public Boxes {
 public:
  void MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;

  std::vector<std::string> shown;
  std::deque<std::string> answers;  // what the player types; empty means Cancel
  // Runs while a box is open, before it is answered (to tick the clock, say).
  std::function<void()> while_open;
  // Runs when an input box opens, before it is recorded: a caller for whom
  // no input box may open makes it fail.
  std::function<void(const std::string& prompt)> on_input_box;
};

// Records every window the core asks to open or to close, in order.
class RecordingOpener final : public WindowOpener {
 public:
  void open(Form form) override;
  void close(Form form) override;

  std::vector<Form> opened;
  std::vector<Form> closed;
  // Runs as each window is asked for, after it is recorded (to look at what
  // the core has done by then, say).
  std::function<void(Form form)> on_open;
};

// Waits for the score file's lock on a clock of its own, which each pause
// moves on by the pause's step without any time passing, or, where the lock
// is held by another process that needs real time to let go, asleep on the
// real clock.
class ScriptedWait final : public LockWait {
 public:
  enum class Time { scripted, real };
  explicit ScriptedWait(Time time = Time::scripted) : time_(time) {}

  Clock::time_point now() override;
  void begin() override;
  void pause(std::chrono::milliseconds step) override;
  void end() override;

  int waits = 0;   // begun
  int ended = 0;   // over
  int pauses = 0;  // in all waits
  // How long the waits lasted, on their clock.
  Clock::duration waited{};
  // Runs at each pause, before the time passes (to let the other copy of
  // the game go, or to press a button meanwhile, say).
  std::function<void()> while_waiting;

 private:
  Time time_;
  Clock::time_point scripted_now_{};
};

// Gives the values it was told, then, once they are used up, values of its
// own generator, so that a test never runs dry.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> values) : values(values.begin(), values.end()) {}
  float Rnd() override;

  std::deque<float> values;
  int draws = 0;

 private:
  Mt19937Source fallback_;
};

}  // namespace orbilan
