// Any text as typed into an Options box: the one reader of typed settings
// either refuses it or reads it exactly, its whole part and fraction as its
// digits say; it refuses a text of its grammar only when the whole part does
// not fit in 16 bits. A setting holding the text reads back that number,
// rounds within a half (an exact half to even), and the Options window's Ok
// stores exactly the texts whose whole part lies in the box's range, showing
// "ERROR!" once and keeping the setting as it was for every other text. The
// exact checks compare decimal texts digit by digit, not through a double.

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

bool all_digits(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos;
}

// A decimal number written out: a sign, the whole part's digits without
// leading zeros and the fraction's without trailing zeros, so that zero is
// empty and never negative.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// The number of a text of the reader's grammar (blanks, a sign, digits with an
// optional "." and digits, at least one digit), or none.
std::optional<Decimal> decimal_of(const std::string& text) {
  std::string bare = trimmed(text);
  Decimal number;
  if (!bare.empty() && (bare.front() == '+' || bare.front() == '-')) {
    number.negative = bare.front() == '-';
    bare.erase(0, 1);
  }
  const auto point = bare.find('.');
  number.whole = bare.substr(0, point);
  if (point != std::string::npos) number.fraction = bare.substr(point + 1);
  if (!all_digits(number.whole) || !all_digits(number.fraction) ||
      number.whole.size() + number.fraction.size() == 0)
    return std::nullopt;
  const auto first_digit = number.whole.find_first_not_of('0');
  number.whole.erase(0, first_digit == std::string::npos ? number.whole.size() : first_digit);
  while (!number.fraction.empty() && number.fraction.back() == '0') number.fraction.pop_back();
  if (number.whole.empty() && number.fraction.empty()) number.negative = false;
  return number;
}

// halves / 2 as a decimal: 7 is 3.5, -3 is -1.5.
Decimal halves(long long halves) {
  Decimal number;
  number.negative = halves < 0;
  const long long size = halves < 0 ? -halves : halves;
  if (size / 2 != 0) number.whole = std::to_string(size / 2);
  // One character, not a literal: GCC 12 warns falsely (-Wrestrict) about
  // assigning a literal here.
  if (size % 2 != 0) number.fraction.assign(1, '5');
  return number;
}

Decimal whole(long long value) { return halves(2 * value); }

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Decimal& a, const Decimal& b) {
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  int size = 0;
  if (a.whole.size() != b.whole.size())
    size = a.whole.size() < b.whole.size() ? -1 : 1;
  else if (const int order = a.whole.compare(b.whole); order != 0)
    size = order < 0 ? -1 : 1;
  else if (const int order = a.fraction.compare(b.fraction); order != 0)
    size = order < 0 ? -1 : 1;
  return a.negative ? -size : size;
}

void check_reading(const std::string& text, const std::optional<TypedNumber>& number) {
  const std::optional<Decimal> x = decimal_of(text);
  if (!number) {
    // A text of the grammar is refused only for its size.
    if (x) FUZZ_CHECK(compare(*x, whole(-32768)) < 0 || compare(*x, whole(32768)) >= 0);
    return;
  }
  FUZZ_CHECK(x.has_value());
  FUZZ_CHECK(text.find_first_not_of(" \t+-.0123456789") == std::string::npos);
  // The whole part is x rounded down; the fraction lies where it says.
  const int w = number->whole;
  FUZZ_CHECK(w >= -32768 && w <= 32767);
  FUZZ_CHECK(compare(*x, whole(w)) >= 0 && compare(*x, whole(w + 1)) < 0);
  const int against_half = compare(*x, halves(2LL * w + 1));
  switch (number->fraction) {
    case Fraction::none:
      FUZZ_CHECK(compare(*x, whole(w)) == 0);
      break;
    case Fraction::below_half:
      FUZZ_CHECK(compare(*x, whole(w)) > 0 && against_half < 0);
      break;
    case Fraction::half:
      FUZZ_CHECK(against_half == 0);
      break;
    case Fraction::above_half:
      FUZZ_CHECK(against_half > 0);
      break;
  }
  FUZZ_CHECK(read_number(" \t" + text + "\t ") == number);
  // An unsigned number takes either sign in front of it.
  const std::string bare = trimmed(text);
  if (bare.front() != '+' && bare.front() != '-') {
    FUZZ_CHECK(read_number("+" + bare) == number);
    const std::optional<TypedNumber> negated = read_number("-" + bare);
    check_reading("-" + bare, negated);
  }
}

void check_setting(const std::string& text, const std::optional<TypedNumber>& number) {
  const Setting setting(text);
  FUZZ_CHECK(setting.holds_text() && setting.text() == text);
  // A text that is no number stands for 0.
  const Decimal x = number ? *decimal_of(text) : Decimal{};
  // Rounded to the nearest whole number, an exact half to the even one,
  // except where 16 bits end.
  const int rounded = setting.to_int16();
  if (compare(x, halves(2 * 32767 + 1)) >= 0) {
    FUZZ_CHECK(rounded == 32767);
  } else {
    const int below = compare(x, halves(2LL * rounded - 1));
    const int above = compare(x, halves(2LL * rounded + 1));
    FUZZ_CHECK(below >= 0 && above <= 0);
    if (below == 0 || above == 0) FUZZ_CHECK(rounded % 2 == 0);
  }
  // A run reaches the setting when it is at least as long.
  for (int count = -1; count <= 21; ++count)
    FUZZ_CHECK(setting.reached_by(count) == (compare(whole(count), x) >= 0));
}

void check_options_box(OptionsBox box, const Setting& before, const std::string& text) {
  const int lowest = box == OptionsBox::Text1 ? 1 : 3;
  const int highest = box == OptionsBox::Text1 ? 20 : 6;
  const Setting untouched(std::int16_t{4});
  Module1 settings;
  Setting& bound = box == OptionsBox::Text1 ? settings.circles_on_turn : settings.circles_to_delete;
  Setting& other = box == OptionsBox::Text1 ? settings.circles_to_delete : settings.circles_on_turn;
  bound = before;
  other = untouched;

  ScriptedBoxes boxes;
  // No setting asks for a text of its own.
  boxes.on_input_box = [](const std::string&) {
    fuzz_check_failed("no input box while storing a setting", __FILE__, __LINE__);
  };
  const std::string shown = store_option(settings, boxes, box, text);
  FUZZ_CHECK(other == untouched);
  // In range: lowest <= x < highest + 1, digit by digit.
  const std::optional<Decimal> x = decimal_of(text);
  const bool in_range = x && compare(*x, whole(lowest)) >= 0 && compare(*x, whole(highest + 1)) < 0;
  if (in_range) {
    FUZZ_CHECK(boxes.shown.empty());
    FUZZ_CHECK(shown == text && bound == Setting(text));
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
  const std::optional<TypedNumber> number = read_number(text);
  check_reading(text, number);
  check_setting(text, number);
  // A setting keeps its kind when a text is refused: a number stays a number,
  // a typed text stays that text.
  for (const OptionsBox box : {OptionsBox::Text1, OptionsBox::Text2}) {
    check_options_box(box, Setting(std::int16_t{5}), text);
    check_options_box(box, Setting(std::string("5.50")), text);
  }
  return 0;
}
