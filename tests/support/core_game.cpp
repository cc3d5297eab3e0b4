#include "tests/support/core_game.h"

namespace orbilan {

CoreGame::CoreGame(std::vector<float> random_values, FileCalls* calls,
                   const ScoreFileLimits& limits)
    : random(std::move(random_values)), score(calls, limits) {
  // The window loads the form when it is made and activates it when it is
  // first shown.
  form.Form_Load();
  form.Form_Activate();
}

}  // namespace orbilan
