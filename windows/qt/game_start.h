#pragma once
// How the game starts once its QApplication exists: the game's font, the two
// settings, the real modal boxes and the main window, shown. The program and
// the start-up probe both start the game through here.

#include <QPointer>
#include <memory>

#include "board/settings.h"
#include "windows/qt/boxes.h"
#include "windows/qt/main_window.h"

namespace orbilan {

// What the caller keeps alive while the game runs. The main window deletes
// itself when it is closed (and quitting the application closes it), so it
// is watched, not owned; settings and boxes outlive it.
struct RunningGame {
  Module1 settings;
  QtBoxes boxes;
  QPointer<Orbilan2Window> main_window;
};

std::unique_ptr<RunningGame> start_game();

}  // namespace orbilan
