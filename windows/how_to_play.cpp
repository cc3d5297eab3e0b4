/*
 * Sets the help window's object name, title and starting size, converted through to_pixels.
 */
#include "windows/how_to_play.h"

#include "windows/toolkit.h"

namespace orbilan {

HowToPlayWindow::HowToPlayWindow() {
  setObjectName("how_to_play1");
  setWindowTitle("How to play");
  resize(to_pixels(4680), to_pixels(5730));
}

}  // namespace orbilan
