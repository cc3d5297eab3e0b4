#include "board/settings.h"

#include <algorithm>

namespace orbilan {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What a fraction's digits (after the ".") say about it against a half.
Fraction fraction_of(std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  if (digits.empty()) return Fraction::none;
  if (digits.front() < '5') return Fraction::below_half;
  if (digits.front() > '5' || digits.size() > 1) return Fraction::above_half;
  return Fraction::half;
}

// The fraction of -x, where x has the fraction f: 1 - f.
Fraction mirrored(Fraction fraction) {
  switch (fraction) {
    case Fraction::below_half:
      return Fraction::above_half;
    case Fraction::above_half:
      return Fraction::below_half;
    default:
      return fraction;
  }
}

// A setting's number, read exactly. A stored text always reads as a number:
// the Options window stores only texts that passed its range test.
TypedNumber exact_number(const std::variant<std::int16_t, std::string>& value) {
  if (const auto* number = std::get_if<std::int16_t>(&value)) return {*number, Fraction::none};
  return read_number(std::get<std::string>(value)).value_or(TypedNumber{});
}

}  // namespace

std::optional<TypedNumber> read_number(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  std::size_t whole = 0;
  while (whole < text.size() && is_digit(text[whole])) ++whole;
  std::size_t end = whole;
  std::size_t fraction = 0;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && is_digit(text[end])) ++end, ++fraction;
  }
  if (whole + fraction == 0 || end != text.size()) return std::nullopt;

  // The whole part's digits without leading zeros; from six on it is too
  // large for 16 bits whatever its sign.
  std::string_view whole_digits = text.substr(0, whole);
  while (!whole_digits.empty() && whole_digits.front() == '0') whole_digits.remove_prefix(1);
  if (whole_digits.size() > 5) return std::nullopt;
  int magnitude = 0;
  for (const char digit : whole_digits) magnitude = magnitude * 10 + (digit - '0');

  TypedNumber number;
  const Fraction above = fraction_of(text.substr(end - fraction));
  if (!negative) {
    number.whole = magnitude;
    number.fraction = above;
  } else if (above == Fraction::none) {
    number.whole = -magnitude;
  } else {
    // -2.3 lies 0.7 above -3.
    number.whole = -magnitude - 1;
    number.fraction = mirrored(above);
  }
  if (number.whole < smallest_int16 || number.whole > largest_int16) return std::nullopt;
  return number;
}

bool Setting::reached_by(int count) const {
  const TypedNumber x = exact_number(value_);
  return count > x.whole || (count == x.whole && x.fraction == Fraction::none);
}

std::int16_t Setting::to_int16() const {
  const TypedNumber x = exact_number(value_);
  int rounded = x.whole;
  if (x.fraction == Fraction::above_half || (x.fraction == Fraction::half && x.whole % 2 != 0))
    ++rounded;
  // Rounding may carry 32767.5 past the 16-bit range; it stops at its edge.
  return static_cast<std::int16_t>(std::min(rounded, largest_int16));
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

std::string store_option(Module1& settings, Boxes& boxes, OptionsBox box,
                         const std::string& typed) {
  const BoxRule rule = rule_of(box);
  Setting& setting = settings.*rule.setting;
  if (const std::optional<TypedNumber> x = read_number(typed)) {
    if (x->whole >= rule.lowest && x->whole <= rule.highest) {
      setting = Setting(typed);
      return typed;
    }
  }
  boxes.MsgBox(rule.error, stop_icon_style, "ERROR!");
  return setting.text();
}

}  // namespace orbilan
