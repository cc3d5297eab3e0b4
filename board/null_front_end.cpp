/*
 * Stands in for the player, the windows, the clock and chance, logging calls in public members and
 * running optional hooks that let a caller act in the middle of one. Scripted answers and random
 * values are used up from the front.
 */
#include "board/null_front_end.h"

#include <thread>

namespace orbilan {

void ScriptedBoxes::MsgBox(const std::string& prompt, int style, const std::string& title) {
  shown.push_back("MsgBox|" + prompt + "|" + std::to_string(style) + "|" + title);
  if (while_open) while_open();
}

std::string ScriptedBoxes::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& default_text) {
  if (on_input_box) on_input_box(prompt);
  shown.push_back("InputBox|" + prompt + "|" + title + "|" + default_text);
  if (while_open) while_open();
  // Looked at only after while_open has run, so that hook can still queue the answer to this very
  // box.
  if (answers.empty()) return {};
  std::string answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingOpener::open(Form form) {
  opened.push_back(form);
  if (on_open) on_open(form);
}

void RecordingOpener::close(Form form) { closed.push_back(form); }

LockWait::Clock::time_point ScriptedWait::now() {
  return time_ == Time::real ? Clock::now() : scripted_now_;
}

void ScriptedWait::begin() { ++waits; }

void ScriptedWait::pause(std::chrono::milliseconds step) {
  ++pauses;
  if (while_waiting) while_waiting();
  // Taken after the hook, so on the real clock the hook's own time stays out of waited.
  const Clock::time_point before = now();
  if (time_ == Time::real)
    std::this_thread::sleep_for(step);
  else
    scripted_now_ += step;
  waited += now() - before;
}

void ScriptedWait::end() { ++ended; }

float ScriptedRandom::Rnd() {
  // Counts fallback draws as well as scripted ones.
  ++draws;
  if (values.empty()) return fallback_.Rnd();
  const float value = values.front();
  values.pop_front();
  return value;
}

}  // namespace orbilan
