#pragma once
// The main form on the null front end, with no window at all: scripted boxes,
// scripted random numbers, a recording opener and a wait for the score file's
// lock on a scripted clock, loaded and activated as the game's start leaves
// it.

#include <vector>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "board/settings.h"
#include "scores/score_file.h"
#include "tests/support/score_file_with.h"

namespace orbilan {

// The score file goes through the system's calls unless a test gives others
// (a FaultyDisk, say).
struct CoreGame {
  explicit CoreGame(std::vector<float> random_values = {}, FileCalls* calls = nullptr,
                    const ScoreFileLimits& limits = {});
  CoreGame(const CoreGame&) = delete;
  CoreGame& operator=(const CoreGame&) = delete;

  Orbilan2& game() { return form; }

  Module1 settings;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  RecordingOpener opener;
  TestScoreFile score;
  Orbilan2 form{settings, boxes, random, opener, score.file};
};

}  // namespace orbilan
