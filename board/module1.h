#pragma once
// The two game settings. Each holds either a whole number (written at start
// and by the Levels window) or the text the player typed into the Options
// window, kept exactly as typed ("7.0" stays "7.0").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orbilan {

// Reads a typed text as a decimal number: optional blanks around it, an
// optional sign, then digits with an optional fraction after a ".", such as
// "4", " +3.5 ", "-2", "6.", ".5". The "." is the separator whatever the
// desktop's locale, and there is no exponent. Anything else (an empty text,
// letters, a second ".") is no number, and neither is a value whose whole part
// does not fit in 16 bits.
std::optional<double> read_number(std::string_view text);

class Setting {
 public:
  Setting() = default;
  Setting(std::int16_t number) : value_(number) {}
  Setting(std::string text) : value_(std::move(text)) {}

  // The number the setting stands for. A stored text always reads as a number:
  // the Options window stores only texts that passed its range test.
  double number() const;
  // Converted to a 16-bit integer: a fraction is rounded, an exact half to the
  // even neighbour ("2.5" gives 2, "3.5" gives 4).
  std::int16_t to_int16() const;
  // As an Options box shows it: a number's plain digits, a text unchanged.
  std::string text() const;

  bool holds_text() const { return std::holds_alternative<std::string>(value_); }
  bool operator==(const Setting&) const = default;

 private:
  std::variant<std::int16_t, std::string> value_ = std::int16_t{0};
};

struct Module1 {
  Setting circles_on_turn;    // new balls placed after each move
  Setting circles_to_delete;  // shortest run of one colour that vanishes
};

}  // namespace orbilan
