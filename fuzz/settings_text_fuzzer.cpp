// Any text as typed into an Options box: the one reader of typed settings
// either refuses it or gives a finite number whose whole part fits in 16 bits,
// a setting holding it reads back that number, and the Options window's Ok
// stores exactly the texts whose whole part lies in the box's range, showing
// "ERROR!" once and keeping the setting as it was for every other text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/null_front_end.h"
#include "board/settings.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace orbilan;

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void check_reading(const std::string& text, const std::optional<double>& number) {
  if (!number) return;
  FUZZ_CHECK(std::isfinite(*number));
  FUZZ_CHECK(*number >= -32768 && *number < 32768);
  FUZZ_CHECK(text.find_first_not_of(" \t+-.0123456789") == std::string::npos);
  FUZZ_CHECK(read_number(" \t" + text + "\t ") == number);
  // An unsigned number takes either sign in front of it.
  const std::string bare = trimmed(text);
  if (bare.front() != '+' && bare.front() != '-') {
    FUZZ_CHECK(read_number("+" + bare) == number);
    FUZZ_CHECK(read_number("-" + bare) == -*number);
  }
}

void check_setting(const std::string& text, const std::optional<double>& number) {
  const Setting setting(text);
  FUZZ_CHECK(setting.holds_text() && setting.text() == text);
  FUZZ_CHECK(setting.number() == number.value_or(0));
  // Rounded to the nearest whole number, except where 16 bits end.
  const double rounded = setting.to_int16();
  FUZZ_CHECK(std::fabs(rounded - setting.number()) <= 0.5 ||
             (setting.number() > 32767 && rounded == 32767));
}

void check_options_box(OptionsBox box, const Setting& before, const std::string& text,
                       const std::optional<double>& number) {
  const int lowest = box == OptionsBox::Text1 ? 1 : 3;
  const int highest = box == OptionsBox::Text1 ? 20 : 6;
  const Setting untouched(std::int16_t{4});
  Module1 settings;
  Setting& bound = box == OptionsBox::Text1 ? settings.circles_on_turn : settings.circles_to_delete;
  Setting& other = box == OptionsBox::Text1 ? settings.circles_to_delete : settings.circles_on_turn;
  bound = before;
  other = untouched;

  ScriptedDialogs boxes;
  // No setting asks for a text of its own.
  boxes.on_input_box = [](const std::string&) {
    fuzz_check_failed("no input box while storing a setting", __FILE__, __LINE__);
  };
  const std::string shown = store_option(settings, boxes, box, text);
  FUZZ_CHECK(other == untouched);
  const bool in_range = number && std::floor(*number) >= lowest && std::floor(*number) <= highest;
  if (in_range) {
    FUZZ_CHECK(boxes.shown.empty());
    FUZZ_CHECK(shown == text && bound == Setting(text));
    FUZZ_CHECK(bound.number() >= lowest && bound.number() < highest + 1);
    FUZZ_CHECK(bound.to_int16() >= lowest && bound.to_int16() <= highest + 1);
  } else {
    const std::string error =
        box == OptionsBox::Text1
            ? "MsgBox|Number of Circles in turn can be between 1 to 20!|16|ERROR!"
            : "MsgBox|Number of Circles to delete can be between 3 to 6!|16|ERROR!";
    FUZZ_CHECK(boxes.shown == std::vector<std::string>{error});
    FUZZ_CHECK(bound == before && shown == before.text());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> number = read_number(text);
  check_reading(text, number);
  check_setting(text, number);
  // A setting keeps its kind when a text is refused: a number stays a number,
  // a typed text stays that text.
  for (const OptionsBox box : {OptionsBox::Text1, OptionsBox::Text2}) {
    check_options_box(box, Setting(std::int16_t{5}), text, number);
    check_options_box(box, Setting(std::string("5.50")), text, number);
  }
  return 0;
}
