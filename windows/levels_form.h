#pragma once
// The Levels window as its rules see it: three presets for the two game
// settings. New Game opens it; each time it is made afresh its load step
// resets both settings to the first preset.

#include <cstdint>

#include "board/controls.h"
#include "board/front_end.h"
#include "board/settings.h"

namespace orbilan {

class levels {
 public:
  levels(Module1& settings, WindowOpener& opener);

  // The controls, top to bottom. The three options form one group.
  Label Label4{"Dificalt"};
  OptionButton Option1{"Beginer", true};
  OptionButton Option2{"Normal", false};
  OptionButton Option3{"Master", false};
  CommandButton Command1{"OK"};

  void Form_Load();
  // Each click writes its pair, also on the option already selected: the
  // player may have typed other numbers in the Options window meanwhile.
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  // Closes the window and writes nothing: the last option chosen stays.
  void Command1_Click();

 private:
  void choose(OptionButton& option, std::int16_t level);

  Module1& settings_;
  WindowOpener& opener_;
};

}  // namespace orbilan
