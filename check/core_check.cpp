// A whole game played through the core alone, on the null front end: New
// Game, a move that completes a run of five, three ticks of the clock and End
// Game with a name, then the record read back from "score.dat" and listed
// by the Scores window's load step. It exits with
// 1 and names each check that failed.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "board/settings.h"
#include "scores/score_file.h"
#include "scores/scores_form.h"

namespace {

using namespace orbilan;

int failures = 0;

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "core check failed: %s\n", what);
  ++failures;
}

// The random value that draws this cell (1 to 99), and this colour code.
float cell(int n) { return static_cast<float>(n) / 100.0f; }
float colour(int code) { return static_cast<float>(code) / 10.0f; }

// A press in the middle of a cell's square, where the board says it lies.
void press(Orbilan2& game, int n) {
  const Shape& square = game.Shape1[n];
  game.Form_MouseDown(1, 0, square.Left + square.Width / 2, square.Top + square.Height / 2);
}

bool has_ball(const Orbilan2& game, int n, int code) {
  return game.Shape2[n].Visible && game.Shape2[n].BackColor == ball_colours[code];
}

}  // namespace

int main() {
  std::filesystem::remove(score_file_name);

  Module1 settings;
  ScriptedBoxes boxes;
  // New Game's five balls: cells 1 to 4 and 20 in colour 1. The move's five
  // new balls: cells 91 to 95, in colours that make no run.
  ScriptedRandom random({cell(1),   colour(1), cell(2),   colour(1), cell(3),
                         colour(1), cell(4),   colour(1), cell(20),  colour(1),
                         cell(91),  colour(2), cell(92),  colour(3), cell(93),
                         colour(4), cell(94),  colour(2), cell(95),  colour(3)});
  RecordingOpener opener;
  FileCalls system_calls;
  ScriptedWait lock_wait;
  ScoreFile score_file(system_calls, lock_wait);
  Orbilan2 game(settings, boxes, random, opener, score_file);

  game.Form_Load();
  game.Form_Activate();
  check(game.turn_balls == 5, "five new balls a turn after load");
  game.Command1_Click();
  check(game.Timer1.Enabled, "New Game starts the clock");
  for (int n : {1, 2, 3, 4, 20}) check(has_ball(game, n, 1), "New Game's five balls");

  press(game, 20);
  check(game.selected_cell == 20, "a press on a ball selects it");
  press(game, 5);
  check(random.values.empty() && random.draws == 20, "every scripted value drawn");
  for (int n = 1; n <= 5; ++n) check(!game.Shape2[n].Visible, "the run of five vanishes");
  check(has_ball(game, 91, 2) && has_ball(game, 95, 3), "the turn's new balls stay");
  check(game.score == 50 && game.Label1.Caption == "Score: 50", "50 points for five balls");

  for (int tick = 0; tick < 3; ++tick) game.Timer1_Timer();
  check(game.Label2.Caption == "Time: 00:03", "three ticks of the clock");

  boxes.answers.push_back("Core check");
  game.Command2_Click();
  check(boxes.shown == std::vector<std::string>{"InputBox|Enter your name:||"},
        "End Game asks for the name and nothing else");
  check(opener.opened == std::vector<Form>{Form::levels, Form::Scores},
        "New Game opens Levels, End Game opens Scores");
  check(!game.Timer1.Enabled && game.score == 0 && game.Label1.Caption == "Score: 0",
        "End Game ends the game");

  RecordBuffer records;
  const ScoreReading reading = score_file.read(records);
  check(reading.complete() && records.count() == 1, "one record in the score file");
  check(records.count() == 1 &&
            records.record(0) == encode_record({to_record_name("Core check"), 50, 0, 3}),
        "the record holds the name, the score and the time");
  Scores scores(opener, boxes, score_file);
  scores.Form_Load();
  check(scores.listed() == 1 && scores.line(0, 2) == "Core check          " &&
            scores.line(1, 2) == "50" && scores.line(2, 2) == "0:3",
        "the Scores list shows the game");

  if (failures == 0) std::puts("core check: a game played through the core alone");
  return failures == 0 ? 0 : 1;
}
