/*
 * Gives the window its object name, title and size in pixels.
 */
#include "windows/about.h"

#include "windows/toolkit.h"

namespace orbilan {

AboutWindow::AboutWindow() {
  setObjectName("About1");
  setWindowTitle("About us");
  resize(to_pixels(3990), to_pixels(4320));
}

}  // namespace orbilan
