#pragma once
// How the game starts once its QApplication exists: the game's font, the two
// settings, the real modal boxes and the main window, shown. The program and
// the start-up probe both start the game through here.

#include <memory>

#include "board/module1.h"
#include "windows/qt_dialogs.h"

namespace orbilan {

class Orbilan2Window;

// What the caller keeps alive while the game runs. The main window deletes
// itself when it is closed; settings and boxes outlive it.
struct RunningGame {
  Module1 settings;
  QtDialogs dialogs;
  Orbilan2Window* main_window = nullptr;
};

std::unique_ptr<RunningGame> start_game();

}  // namespace orbilan
