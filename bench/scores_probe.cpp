// What a player waits for from the Score command to the list on screen, on a
// file of so many games: the Scores window made (its load step reads the
// file, orders it and builds the columns), shown and painted.
//   orbilan_scores_probe GAMES [OPENINGS]
// Prints the openings and the median microseconds of one; bench/scores runs
// it under callgrind too, for the instructions of the openings alone.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/games_file.h"
#include "board/null_front_end.h"
#include "board/qt/screen_readers.h"
#include "scores/qt/scores_window.h"
#include "tests/support/score_file_with.h"

using namespace orbilan;

namespace {

TestScoreFile scores;

// Closing the window is left out: the player does not wait for it.
ScoresWindow* open_window(Boxes& boxes) {
  auto* window = new ScoresWindow(nullptr, boxes, desktop_screen_readers(), scores.file);
  window->show();
  if (QTest::qWaitForWindowExposed(window)) return window;
  delete window;
  return nullptr;
}

}  // namespace

// One function for the measured openings, so that callgrind can collect
// inside it alone.
extern "C" __attribute__((noinline)) ScoresWindow* orbilan_measured_opening(Boxes* boxes) {
  return open_window(*boxes);
}

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fputs("usage: orbilan_scores_probe GAMES [OPENINGS]\n", stderr);
    return 2;
  }
  const int games = std::atoi(argv[1]);
  const int openings = argc > 2 ? std::atoi(argv[2]) : 10;
  const QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  write_games_file(games);

  ScriptedBoxes boxes;
  // Qt's first-window costs (fonts, caches) are paid on a first opening, as a
  // player has paid them at the start of the game.
  delete open_window(boxes);
  std::vector<qint64> times;
  for (int k = 0; k < openings; ++k) {
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<ScoresWindow> window(orbilan_measured_opening(&boxes));
    times.push_back(clock.nsecsElapsed());
    if (!window) {
      std::fputs("scores_probe: the window was not shown\n", stderr);
      return 1;
    }
  }
  std::sort(times.begin(), times.end());
  std::printf("openings %d median_us %.1f\n", openings,
              static_cast<double>(times[times.size() / 2]) / 1000.0);
  return 0;
}
