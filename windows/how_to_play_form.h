#pragma once
// The How to play window as its rules see it: four fixed help texts, set by
// its load step, and an OK button that closes it.

#include "board/controls.h"
#include "board/front_end.h"

namespace orbilan {

class how_to_play1 {
 public:
  explicit how_to_play1(WindowOpener& opener);

  Label Label1;
  Label Label2;
  Label Label3;
  Label Label4;
  CommandButton Command1{"OK"};

  // Fixed texts: they name the default settings, whatever the current ones.
  void Form_Load();
  void Command1_Click();

 private:
  WindowOpener& opener_;
};

}  // namespace orbilan
