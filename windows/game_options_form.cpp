#include "windows/game_options_form.h"

namespace orbilan {

Game_Options::Game_Options(Module1& settings, Boxes& boxes, WindowOpener& opener,
                           Orbilan2* main_form)
    : main_form(main_form), settings_(settings), boxes_(boxes), opener_(opener) {}

void Game_Options::Form_Load() {
  Text1.Text = settings_.circles_on_turn.text();
  Text2.Text = settings_.circles_to_delete.text();
  for (const SquareColour& colour : square_colours) Combo1.List.push_back(colour.entry);
  Combo1.ListIndex = -1;
}

void Game_Options::Combo1_Click() {
  // After the main window has closed there are no squares to paint.
  const int position = Combo1.ListIndex;
  if (!main_form || position < 0 || position >= static_cast<int>(square_colours.size())) return;
  for (int n = 1; n <= 100; ++n) main_form->Shape1[n].BackColor = square_colours[position].colour;
}

void Game_Options::Command1_Click() {
  Text1.Text = store_option(settings_, boxes_, OptionsBox::Text1, Text1.Text);
  Text2.Text = store_option(settings_, boxes_, OptionsBox::Text2, Text2.Text);
  // The player opens it again to retry.
  opener_.close(Form::Game_Options);
}

}  // namespace orbilan
