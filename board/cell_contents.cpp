#include "board/cell_contents.h"

#include <array>

#include "board/main_form.h"

namespace orbilan {

namespace {

// The plain word for ball colour code 1..4, in the order of ball_colours.
const char* colour_name(int code) {
  // The drawn colours: RGB(20, 120, 30), (20, 120, 130), (120, 120, 30) and
  // (120, 20, 130).
  static constexpr std::array<const char*, 5> names = {"", "green", "teal", "olive", "purple"};
  return code >= 1 && code <= 4 ? names[static_cast<std::size_t>(code)] : "";
}

}  // namespace

std::string cell_contents(const Orbilan2& game, int cell) {
  const Shape& ball = game.Shape2[static_cast<std::size_t>(cell)];
  if (!ball.Visible) return "empty";
  for (int code = 1; code <= 4; ++code) {
    if (ball.BackColor == ball_colours[static_cast<std::size_t>(code)])
      return std::string(colour_name(code)) + " ball";
  }
  return "ball";
}

}  // namespace orbilan
