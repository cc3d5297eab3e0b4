#pragma once
// The About window as its rules see it: the product and its authors, lines
// joined by a line feed and a carriage return. It has no button; the player
// closes it with the frame's close box.

#include "board/controls.h"

namespace orbilan {

// Who the About window names. The addresses and the number lie in the ranges
// kept for examples, so they reach no one. The home page is written without
// its scheme so that its line fits the label's width.
inline constexpr const char* home_page = "orbilan.example";
inline constexpr const char* author_name = "The Orbilan team";
inline constexpr const char* author_email = "team@orbilan.example";
inline constexpr const char* author_phone = "+1 202 555 0142";

class About1 {
 public:
  Frame Frame1{"About Game"};
  Label Label1;  // the product lines
  Frame Frame2{"Autors"};
  Label Label2;  // the authors block

  void Form_Load();
};

}  // namespace orbilan
