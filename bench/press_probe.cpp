// What a player waits for at a press on the game's board and at a tick of its
// clock: the game, started as the program starts it, on a board of so many
// balls, pressed through the window system's road, its clock running; each
// measured event runs to the flush of its frame.
//   orbilan_press_probe BALLS [ROUNDS [MILLISECONDS]]
// Prints the events and the device pixels painted per kind; bench/press
// runs it under callgrind beside orbilan_press_anchor. With MILLISECONDS,
// each event is followed by that long of the event loop, in which a
// listening screen reader asks about what the event told it and the game
// answers (bench/press_heard).

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "bench/press_play.h"
#include "game_start.h"

using namespace orbilan;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const Play play = play_of(argc, argv);
  const int answer_ms = argc > 3 ? std::atoi(argv[3]) : 0;

  const auto running = start_game();
  Orbilan2Window& window = *running->main_window;
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  // The clock runs as after New Game, but only the probe makes it tick.
  window.game().Timer1 = {true, never_ms};
  window.refresh();
  count_painted_pixels();
  Tally tally;
  for (int r = 0; r < static_cast<int>(play.rounds.size()); ++r) {
    const bool counted = r >= play.warm_up;
    set_start(window.game(), play.balls);
    window.refresh();
    settle();
    if (answer_ms > 0) answer_questions(EventKind::nothing, answer_ms, false);
    BoardLook expected = play.start;
    for (const Press& step : play.rounds[r]) {
      const EventCost cost = press(step.kind, *window.board(), step.pixel, counted);
      if (answer_ms > 0) answer_questions(step.kind, answer_ms, counted);
      if (counted) tally.add(step.kind, cost);
      for (const auto& [cell, look] : step.changes) expected[cell] = look;
      if (!(look_of(window.game()) == expected)) {
        std::fprintf(stderr, "press_probe: round %d left another board than the rules\n", r);
        return 1;
      }
    }
    const EventCost cost = tick(*window.timer(), counted);
    if (answer_ms > 0) answer_questions(EventKind::tick, answer_ms, counted);
    if (counted) tally.add(EventKind::tick, cost);
  }
  std::fputs(tally.report().c_str(), stdout);
  return 0;
}
