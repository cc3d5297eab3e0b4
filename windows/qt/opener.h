#pragma once
// Opens and closes the game's windows. Each is a top-level window of its own, made
// when it is opened and destroyed when it is closed, so its load step runs
// again at the next opening. Opening one that is open only moves it (if it is
// placed) and brings it to the front.

#include <QPointer>
#include <QWidget>
#include <array>

#include "board/front_end.h"
#include "board/settings.h"
#include "windows/qt/placement_watch.h"

namespace orbilan {

class Orbilan2Window;
class ScreenReaders;
class ScoreFile;

// What the game's secondary windows are made from.
struct WindowParts {
  Orbilan2Window& main_window;  // opens the others; Options recolours its squares
  Module1& settings;
  Boxes& boxes;  // the real boxes
  ScreenReaders& readers;
  ScoreFile& score_file;
};

// Makes the window of a secondary form. Which window that is, the program
// says (game_start.h); the opener only places, shows and closes it.
using WindowMaker = QWidget* (*)(Form form, const WindowParts& parts);

class QtOpener final : public WindowOpener {
 public:
  QtOpener(WindowMaker make, const WindowParts& parts);

  void open(Form form) override;
  void close(Form form) override;
  // The window of that form while it is open, else null.
  QWidget* find(Form form) const;

 private:
  WindowMaker make_;
  WindowParts parts_;
  std::array<QPointer<QWidget>, 5> open_;
  PlacementWatch placement_;
};

}  // namespace orbilan
