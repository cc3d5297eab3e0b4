#pragma once
// The Options window as its rules see it: the two game settings as typed
// numbers, and the colour of the main window's squares.

#include <array>

#include "board/controls.h"
#include "board/front_end.h"
#include "board/main_form.h"
#include "board/settings.h"

namespace orbilan {

// The colour list, in list order.
struct SquareColour {
  const char* entry;
  Colour colour;
};
inline constexpr std::array<SquareColour, 3> square_colours = {{
    {"Gray", RGB(128, 128, 128)},
    {"Red", RGB(192, 0, 0)},
    {"Green", RGB(0, 192, 0)},
}};

class Game_Options {
 public:
  // `main_form` is the main window's data; the front end sets it to null when
  // the main window closes, since this window may outlive it.
  Game_Options(Module1& settings, Boxes& boxes, WindowOpener& opener, Orbilan2* main_form);

  Label Label1{"Color of squers"};
  ComboBox Combo1{{}, -1, RGB(192, 192, 192)};
  Label Label2{"Number of circles to load on turn"};
  TextBox Text1;
  Label Label3{"Number of circles to delete"};
  TextBox Text2;
  CommandButton Command1{"Ok"};

  Orbilan2* main_form;

  // The boxes show the settings; the list gets its three entries, with none
  // selected whatever colour the squares have.
  void Form_Load();
  // The entry at Combo1.ListIndex recolours all 100 squares of the main
  // window at once; the balls are not touched and nothing records the colour.
  void Combo1_Click();
  // Each box in turn: a rejected one shows its error box and then the setting
  // again, before the next box is decided. Then the window closes, whether or
  // not a box was rejected.
  void Command1_Click();

 private:
  Module1& settings_;
  Boxes& boxes_;
  WindowOpener& opener_;
};

}  // namespace orbilan
