#pragma once
// How the game is put together and started once its QApplication exists:
// which window each of its forms is, the game's font, the two settings, the
// real modal boxes, the score file and the main window, shown. The program
// and the start-up probes start the game through here; the tests make their
// main windows with its windows.

#include <QPointer>
#include <memory>

#include "board/settings.h"
#include "scores/qt/lock_wait.h"
#include "scores/score_file.h"
#include "windows/qt/boxes.h"
#include "windows/qt/main_window.h"

namespace orbilan {

// The game's window of a secondary form, made for the main window that
// opens it.
QWidget* make_window(Form form, const WindowParts& parts);

// What the caller keeps alive while the game runs. The main window deletes
// itself when it is closed (and quitting the application closes it), so it
// is watched, not owned; settings, boxes and the score file outlive it.
struct RunningGame {
  Module1 settings;
  QtBoxes boxes;
  FileCalls file_calls;
  EventLoopWait lock_wait;
  ScoreFile score_file{file_calls, lock_wait};
  QPointer<Orbilan2Window> main_window;
};

std::unique_ptr<RunningGame> start_game();

}  // namespace orbilan
