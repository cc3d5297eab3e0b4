#pragma once
// The Levels window: three presets for the two game settings. New Game opens
// it; creating it runs its load step, which resets both settings to the
// first preset.

#include <QWidget>
#include <array>

#include "board/settings.h"
#include "windows/levels_form.h"
#include "windows/qt/secondary_opener.h"

class QRadioButton;

namespace orbilan {

class LevelsWindow final : public QWidget {
  Q_OBJECT

 public:
  LevelsWindow(Module1& settings, Orbilan2Window* main_window);

 private:
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Command1_Click();
  // Copies the options' checks into the buttons.
  void refresh();

  SecondaryOpener opener_;
  levels form_;
  std::array<QRadioButton*, 3> options_{};
};

}  // namespace orbilan
