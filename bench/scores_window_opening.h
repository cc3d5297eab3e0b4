#pragma once
// Makes a Scores window as the Score command does, for the benchmark.

#include <memory>

#include "scores/qt/scores_window.h"

namespace orbilan {

inline std::unique_ptr<ScoresWindow> open_scores_window() {
  return std::make_unique<ScoresWindow>();
}

}  // namespace orbilan
