/*
 * The constructor names, titles and sizes the window, passing each dimension through to_pixels.
 */
#include "windows/game_options.h"

#include "windows/main_window.h"
#include "windows/toolkit.h"

namespace orbilan {

GameOptionsWindow::GameOptionsWindow(Module1&, Dialogs&, Orbilan2Window*) {
  setObjectName("Game_Options");
  setWindowTitle("Options");
  resize(to_pixels(4680), to_pixels(2865));
}

}  // namespace orbilan
