// What a player waits for at a press on the game's board: the game, started
// as the program starts it, on a board of so many balls, pressed through the
// window system's road; each measured press runs to the flush of its frame.
//   orbilan_press_probe BALLS [ROUNDS]
// Prints the presses and the device pixels painted per kind; bench/press
// runs it under callgrind beside orbilan_press_anchor.

#include <QApplication>
#include <QTest>
#include <cstdio>

#include "bench/press_play.h"
#include "game_start.h"

using namespace orbilan;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const Play play = play_of(argc, argv);

  const auto running = start_game();
  Orbilan2Window& window = *running->main_window;
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  count_painted_pixels();
  Tally tally;
  for (int r = 0; r < static_cast<int>(play.rounds.size()); ++r) {
    const bool counted = r >= play.warm_up;
    set_start(window.game(), play.balls);
    window.refresh();
    settle();
    BoardLook expected = play.start;
    for (const Press& step : play.rounds[r]) {
      const PressCost cost = press(step.kind, *window.board(), step.pixel, counted);
      if (counted) tally.add(step.kind, cost);
      for (const auto& [cell, look] : step.changes) expected[cell] = look;
      if (!(look_of(window.game()) == expected)) {
        std::fprintf(stderr, "press_probe: round %d left another board than the rules\n", r);
        return 1;
      }
    }
  }
  std::fputs(tally.report().c_str(), stdout);
  return 0;
}
