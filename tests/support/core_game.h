#pragma once
// The main form on the null front end, with no window at all: scripted boxes,
// scripted random numbers and a recording opener, loaded and activated as
// the game's start leaves it.

#include <vector>

#include "board/main_form.h"
#include "board/null_front_end.h"
#include "board/settings.h"

namespace orbilan {

struct CoreGame {
  explicit CoreGame(std::vector<float> random_values = {});
  CoreGame(const CoreGame&) = delete;
  CoreGame& operator=(const CoreGame&) = delete;

  Orbilan2& game() { return form; }

  Module1 settings;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  RecordingOpener opener;
  Orbilan2 form{settings, boxes, random, opener};
};

}  // namespace orbilan
