#pragma once
// The Options window: the two game settings as typed numbers, and the colour
// of the board's squares.

#include <QWidget>

#include "board/module1.h"
#include "board/toolkit.h"

namespace orbilan {

class Orbilan2Window;

class GameOptionsWindow final : public QWidget {
  Q_OBJECT

 public:
  GameOptionsWindow(Module1& settings, Dialogs& dialogs, Orbilan2Window* main_window);
};

}  // namespace orbilan
