#pragma once
// The two game settings. Each holds either a whole number (written at start
// and by the Levels window) or the text the player typed into the Options
// window, kept exactly as typed ("7.0" stays "7.0").

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "board/front_end.h"

namespace orbilan {

// The game keeps its whole numbers (the score, the clock, the settings) in
// 16 bits.
inline constexpr int smallest_int16 = std::numeric_limits<std::int16_t>::min();
inline constexpr int largest_int16 = std::numeric_limits<std::int16_t>::max();

// Where the fraction of a number lies, the part above its whole part
// (rounded down): nothing at all, below a half, exactly a half, or above.
enum class Fraction { none, below_half, half, above_half };

// A typed number as the game reads it. Its whole part and its fraction come
// from the decimal digits themselves, however many there are: the range tests
// and the rounding look at these, never at a double, which with many digits
// may lie across a whole number from the text ("2.99999999999999999" has the
// whole part 2 and the nearest double 3).
struct TypedNumber {
  int whole = 0;  // rounded down: -32768..32767
  Fraction fraction = Fraction::none;

  bool operator==(const TypedNumber&) const = default;
};

// Reads a typed text as a decimal number: optional blanks (spaces, tabs)
// around it, an optional sign, then digits with an optional fraction after a
// ".", such as "4", " +3.5 ", "-2", "6.", ".5". The "." is the separator
// whatever the desktop's locale, and there is no exponent ("1e3" is no
// number). Anything else (an empty text, letters, a ",", a second ".") is no
// number, and neither is a value whose whole part, rounded down, does not fit
// in 16 bits (below -32768 or from 32768 on). Every reader of a typed setting
// goes through here, so the Options window accepts exactly what the game can
// read back.
std::optional<TypedNumber> read_number(std::string_view text);

class Setting {
 public:
  Setting() = default;
  Setting(std::int16_t number) : value_(number) {}
  Setting(std::string text) : value_(std::move(text)) {}

  // Whether a count of balls reaches the setting, compared exactly: a run of
  // 3 does not reach "3.00000000000000001".
  bool reached_by(int count) const;
  // Converted to a 16-bit integer: a fraction is rounded, an exact half to the
  // even neighbour ("2.5" gives 2, "3.5" gives 4, "2.5000000000000001" gives
  // 3), decided from the digits; "32767.9" stops at 32767.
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

// The two boxes of the Options window, each bound to one setting.
enum class OptionsBox { Text1, Text2 };

// The Options window's Ok for one box. The typed text passes when it reads as
// a number x whose whole part n = floor(x), taken from the digits, lies in
// the box's range (1..20 for Text1, 3..6 for Text2); the setting then becomes
// the text exactly as typed. A text that is no number at all (empty, letters,
// too large) fails like a number out of range: the "ERROR!" box, and the
// setting keeps its value and kind. So a stored text always reads back as a
// number in range. Returns what the box shows afterwards: the typed text, or
// the setting again.
std::string store_option(Module1& settings, Boxes& boxes, OptionsBox box, const std::string& typed);

}  // namespace orbilan
