// The main window's menu commands. New Game's menu item runs the button's
// Click (board/new_game.cpp). The Score menu's command asks the score file
// whether it is in use, so it stands with the score file, a folder above
// (scores/score_menu.cpp).

#include "board/main_form.h"

namespace orbilan {

// Closes the main window as its close box does: the game in progress is not
// recorded, and the secondary windows stay open.
void Orbilan2::Exit_Click() { opener_.close(Form::Orbilan2); }

// Options opens where the window system puts it; the others are placed.
void Orbilan2::Options_Click() { opener_.open(Form::Game_Options); }
void Orbilan2::How_to_play_Click() { opener_.open(Form::how_to_play1); }
void Orbilan2::About_us_Click() { opener_.open(Form::About1); }

}  // namespace orbilan
