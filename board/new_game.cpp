#include "board/main_form.h"

#include <cstdio>
#include <string>

namespace orbilan {

namespace {

// The number format "00": at least two digits, never cut.
std::string two_digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void Orbilan2::Command1_Click() {
  // A Levels window opened afresh resets both settings to its first level.
  opener_.open(Form::levels);
  clear_game();
  Timer1.Enabled = true;
  // Five starting balls whatever the level; they are not checked for runs.
  for (int n = 1; n <= 5; ++n) add_ball();
}

void Orbilan2::clear_game() {
  minutes = 0;
  seconds = 0;
  score = 0;
  Label1.Caption = "Score: 0";
  Label2.Caption = "Time: 00:00";
  for (int n = 1; n <= 100; ++n) Shape2[n].Visible = false;
  // A selection kept from the last game would let the next press on an empty
  // square conjure a ball out of a square this emptied.
  if (selected_cell != 0) Shape2[selected_cell].BorderColor = black;
  selected_cell = 0;
}

void Orbilan2::New_Game_Click() { Command1_Click(); }

void Orbilan2::Timer1_Timer() {
  // The clock stops at the last minute a 16-bit count holds.
  if (minutes == largest_int16 && seconds == 59) return;
  ++seconds;
  if (seconds == 60) {
    seconds = 0;
    ++minutes;
  }
  Label2.Caption = "Time: " + two_digits(minutes) + ":" + two_digits(seconds);
}

}  // namespace orbilan
