/*
 * Sets up the Scores window's name, title and starting size, converted to pixels.
 */
#include "scores/scores_window.h"

#include "windows/toolkit.h"

namespace orbilan {

ScoresWindow::ScoresWindow() {
  setObjectName("Scores");
  setWindowTitle("Scores");
  resize(to_pixels(4680), to_pixels(6120));
}

}  // namespace orbilan
