#pragma once
// "score.dat" as the tests and the benchmarks work on it: through the
// system's calls, or through others a test gives (a FaultyDisk, say), its lock
// awaited by `Wait` (the null front end's scripted clock, or the game's own
// wait in the Qt tests). No Qt of its own, for the programs that link none.

#include "board/null_front_end.h"
#include "scores/score_file.h"

namespace orbilan {

template <typename Wait>
struct ScoreFileWith {
  explicit ScoreFileWith(FileCalls* calls = nullptr, const ScoreFileLimits& limits = {})
      : file(calls ? *calls : system_calls, wait, limits) {}

  FileCalls system_calls;
  Wait wait;
  ScoreFile file;
};

// "score.dat" for a core test or a benchmark: its lock awaited on a
// scripted clock.
using TestScoreFile = ScoreFileWith<ScriptedWait>;

}  // namespace orbilan
