// A move and a line check on crowded boards, through the game's own handlers
// on the main window's data, with presses given in twips as the window gives
// them.

#include <benchmark/benchmark.h>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "tests/support/score_file_with.h"

namespace orbilan {
namespace {

// The main window's rules, loaded, on the process-wide random source.
struct Board {
  Module1 settings;
  ScriptedBoxes boxes;
  RecordingOpener windows;
  TestScoreFile scores;
  Orbilan2 game{settings, boxes, process_random(), windows, scores.file};

  Board() { game.Form_Load(); }

  // A ball on cell n, in a colour pattern without runs: along a row the
  // colour changes at every cell, and so it does down a column.
  void put_ball(int n) {
    const int row = (n - 1) / 10;
    const int column = (n - 1) % 10;
    game.Shape2[n].Visible = true;
    game.Shape2[n].BackColor = ball_colours[(row + 2 * column) % 4 + 1];
  }

  // A press on the middle of cell n.
  void press(int n) {
    constexpr float half = 495.0f / 2;
    const int column = (n - 1) % 10 + 1;
    const int row = (n - 1) / 10 + 1;
    game.Form_MouseDown(1, 0, static_cast<float>(column * 495) + half,
                        static_cast<float>(row * 495) + half);
  }
};

// Ninety balls and ten empty squares; the move takes the ball of cell 1 to
// cell 100, and the five new balls take five of the ten squares then empty.
// Each iteration starts again from that board (a copy of the balls, counted
// in the time), so each one is a whole move on the same crowding.
void BM_move_on_a_dense_board(benchmark::State& state) {
  Board board;
  for (int n = 1; n <= 90; ++n) board.put_ball(n);
  const auto balls = board.game.Shape2;
  for (auto _ : state) {
    board.game.Shape2 = balls;
    board.game.score = 0;
    board.press(1);
    board.press(100);
    benchmark::DoNotOptimize(board.game.Shape2);
  }
}

// A check of all 100 squares full: without a run, the check reads everything
// and removes nothing; all in one colour, it removes all 20 lines (the board
// is filled again for each iteration, counted in the time).
void BM_check_lines_on_a_full_board(benchmark::State& state) {
  Board board;
  for (int n = 1; n <= 100; ++n) board.put_ball(n);
  if (state.range(0) == 1) {
    for (int n = 1; n <= 100; ++n) board.game.Shape2[n].BackColor = ball_colours[1];
  }
  const auto balls = board.game.Shape2;
  for (auto _ : state) {
    board.game.Shape2 = balls;
    board.game.score = 0;
    board.game.check_lines();
    benchmark::DoNotOptimize(board.game.Shape2);
  }
}

BENCHMARK(BM_move_on_a_dense_board)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_check_lines_on_a_full_board)
    ->ArgName("one_colour")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbilan
