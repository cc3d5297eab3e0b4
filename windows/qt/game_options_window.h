#pragma once
// The Options window: the two game settings as typed numbers, and the colour
// of the board's squares.

#include <QWidget>

#include "board/controls.h"
#include "board/settings.h"
#include "windows/game_options_form.h"
#include "windows/qt/boxes.h"
#include "windows/qt/secondary_opener.h"

class QComboBox;
class QLineEdit;

namespace orbilan {

class Orbilan2Window;

class GameOptionsWindow final : public QWidget, public ShowsForm {
  Q_OBJECT

 public:
  GameOptionsWindow(Module1& settings, Boxes& boxes, Orbilan2Window* main_window);

  // Copies the boxes' texts into the widgets.
  void refresh() override;

 private:
  // The player picked the entry at `position` of the list.
  void Combo1_Click(int position);
  void Command1_Click();
  void main_window_closed();

  UpToDateBoxes boxes_;
  // Also the way to the main window, which is destroyed when it closes: this
  // window may outlive it, and then there are no squares left to paint.
  SecondaryOpener opener_;
  Game_Options form_;
  QComboBox* Combo1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
};

}  // namespace orbilan
