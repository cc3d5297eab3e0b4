#include "windows/levels_form.h"

namespace orbilan {

namespace {

// Each preset writes its number to both settings.
constexpr std::int16_t beginner = 3;
constexpr std::int16_t normal = 4;
constexpr std::int16_t master = 5;

}  // namespace

levels::levels(Module1& settings, WindowOpener& opener) : settings_(settings), opener_(opener) {}

void levels::Form_Load() {
  // A newly made Levels window starts from its first preset, whatever was set.
  settings_.circles_on_turn = beginner;
  settings_.circles_to_delete = beginner;
}

void levels::Option1_Click() { choose(Option1, beginner); }
void levels::Option2_Click() { choose(Option2, normal); }
void levels::Option3_Click() { choose(Option3, master); }

void levels::Command1_Click() { opener_.close(Form::levels); }

void levels::choose(OptionButton& option, std::int16_t level) {
  for (OptionButton* each : {&Option1, &Option2, &Option3}) each->Value = each == &option;
  settings_.circles_on_turn = level;
  settings_.circles_to_delete = level;
}

}  // namespace orbilan
