#pragma once
// The Options window: the two game settings as typed numbers, and the colour
// of the board's squares.

#include <QPointer>
#include <QWidget>

#include "board/controls.h"
#include "board/settings.h"

class QComboBox;
class QLineEdit;

namespace orbilan {

class Orbilan2Window;

class GameOptionsWindow final : public QWidget {
  Q_OBJECT

 public:
  GameOptionsWindow(Module1& settings, Dialogs& dialogs, Orbilan2Window* main_window);

 private:
  void Combo1_Click(int position);
  void Command1_Click();

  Module1& settings_;
  Dialogs& dialogs_;
  // The main window is destroyed when it closes, and this window may outlive
  // it: then there are no squares left to paint.
  QPointer<Orbilan2Window> main_window_;
  QComboBox* Combo1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
};

}  // namespace orbilan
