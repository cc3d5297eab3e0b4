// The main window's Score menu: it opens the Scores window, whose load step
// reads the score file. The other menu commands are in windows/menus.cpp.

#include "board/main_form.h"
#include "scores/score_file.h"

namespace orbilan {

// Not while End Game, or another opening, waits for the file's lock.
void Orbilan2::score_mnu_Click() {
  if (!score_file_.busy()) opener_.open(Form::Scores);
}

}  // namespace orbilan
