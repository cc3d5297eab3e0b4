/*
 * Building this window at once writes 3 to both settings, replacing whatever values the caller's
 * Module1 held.
 */
#include "windows/levels.h"

#include "windows/toolkit.h"

namespace orbilan {

LevelsWindow::LevelsWindow(Module1& settings) {
  setObjectName("levels");
  setWindowTitle("Levels");
  resize(to_pixels(2595), to_pixels(1965));
  settings.circles_on_turn = std::int16_t{3};
  settings.circles_to_delete = std::int16_t{3};
}

}  // namespace orbilan
