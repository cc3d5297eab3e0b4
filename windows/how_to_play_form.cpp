/*
 * Fills the help captions on load and hands the OK click to the opener, held by reference.
 */
#include "windows/how_to_play_form.h"

#include <string>

namespace orbilan {

how_to_play1::how_to_play1(WindowOpener& opener) : opener_(opener) {}

void how_to_play1::Form_Load() {
  Label1.Caption =
      "You have to set 5(default) circles in line vertical or horizontal in one color.";
  Label2.Caption = " If you did it, circle will delete.";
  // One operand must be a std::string, since + cannot join two literals.
  Label3.Caption =
      std::string(" Every time that you move circle, it add you ") + "new 4 circles(default).";
  Label4.Caption = "Your target to make hi score!";
}

void how_to_play1::Command1_Click() { opener_.close(Form::how_to_play1); }

}  // namespace orbilan
