#include "board/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "board/random.h"

namespace orbilan {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> read_number(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);

  double sign = 1;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    if (text.front() == '-') sign = -1;
    text.remove_prefix(1);
  }

  // Check the form first; the standard reader then gives the nearest double.
  std::size_t whole = 0;
  while (whole < text.size() && is_digit(text[whole])) ++whole;
  std::size_t end = whole;
  std::size_t fraction = 0;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && is_digit(text[end])) ++end, ++fraction;
  }
  if (whole + fraction == 0 || end != text.size()) return std::nullopt;

  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
    return std::nullopt;
  value *= sign;
  // The whole part, rounded down, must fit in 16 bits.
  if (value < -32768 || value >= 32768) return std::nullopt;
  return value;
}

double Setting::number() const {
  if (const auto* number = std::get_if<std::int16_t>(&value_)) return *number;
  return read_number(std::get<std::string>(value_)).value_or(0);
}

std::int16_t Setting::to_int16() const {
  // Rounding may carry 32767.5 past the 16-bit range; it stops at its edge.
  return static_cast<std::int16_t>(std::clamp(round_half_even(number()), -32768.0, 32767.0));
}

std::string Setting::text() const {
  if (const auto* number = std::get_if<std::int16_t>(&value_)) return std::to_string(*number);
  return std::get<std::string>(value_);
}

namespace {

struct BoxRule {
  Setting Module1::*setting;
  int lowest;
  int highest;
  const char* error;
};

BoxRule rule_of(OptionsBox box) {
  if (box == OptionsBox::Text1)
    return {&Module1::circles_on_turn, 1, 20, "Number of Circles in turn can be between 1 to 20!"};
  return {&Module1::circles_to_delete, 3, 6, "Number of Circles to delete can be between 3 to 6!"};
}

}  // namespace

std::string store_option(Module1& settings, Dialogs& dialogs, OptionsBox box,
                         const std::string& typed) {
  const BoxRule rule = rule_of(box);
  Setting& setting = settings.*rule.setting;
  if (const std::optional<double> x = read_number(typed)) {
    const double n = std::floor(*x);
    if (n >= rule.lowest && n <= rule.highest) {
      setting = Setting(typed);
      return typed;
    }
  }
  dialogs.MsgBox(rule.error, stop_icon_style, "ERROR!");
  return setting.text();
}

}  // namespace orbilan
