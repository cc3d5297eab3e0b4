/*
 * Turns a setting, held as a number or as typed text, into the form a caller asks for. Text is
 * parsed afresh on each call: read_number checks its form by hand and leaves only the conversion
 * to from_chars. Rounding to 16 bits builds on number().
 */
#include "board/module1.h"

#include <charconv>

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
  // from_chars accepts no leading plus, so the sign comes off here and is multiplied back at the
  // end. A second sign, as in "+-3", then fails the digit check.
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
  // "6." passes with one whole digit and no fraction; "." has neither. "1.2.3" stops at its second
  // point, short of the end.
  if (whole + fraction == 0 || end != text.size()) return std::nullopt;

  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
    return std::nullopt;
  if (value >= 32768) return std::nullopt;  // the whole part would not fit in 16 bits
  return sign * value;
}

double Setting::number() const {
  if (const auto* number = std::get_if<std::int16_t>(&value_)) return *number;
  return read_number(std::get<std::string>(value_)).value_or(0);
}

std::int16_t Setting::to_int16() const {
  return static_cast<std::int16_t>(round_half_even(number()));
}

std::string Setting::text() const {
  if (const auto* number = std::get_if<std::int16_t>(&value_)) return std::to_string(*number);
  return std::get<std::string>(value_);
}

}  // namespace orbilan
