// The main window's menu commands. New Game's menu item runs the button's
// Click (board/new_game.cpp).

#include "board/main_form.h"
#include "scores/score_file.h"

namespace orbilan {

// Closes the main window as its close box does: the game in progress is not
// recorded, and the secondary windows stay open.
void Orbilan2::Exit_Click() { opener_.close(Form::Orbilan2); }

// Options opens where the window system puts it; the others are placed.
void Orbilan2::Options_Click() { opener_.open(Form::Game_Options); }
// The Scores window reads the file as it opens; not while End Game, or
// another opening, waits for the file's lock.
void Orbilan2::score_mnu_Click() {
  if (!score_file_.busy()) opener_.open(Form::Scores);
}
void Orbilan2::How_to_play_Click() { opener_.open(Form::how_to_play1); }
void Orbilan2::About_us_Click() { opener_.open(Form::About1); }

}  // namespace orbilan
