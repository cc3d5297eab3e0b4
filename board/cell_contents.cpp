#include "board/cell_contents.h"

#include <array>

#include "board/main_form.h"

namespace orbilan {

namespace {

// The plain word for each ball colour code, in the order of ball_colours:
// RGB(20, 120, 30), (20, 120, 130), (120, 120, 30) and (120, 20, 130).
constexpr std::array<const char*, 5> colour_names = {"", "green", "teal", "olive", "purple"};

}  // namespace

std::string cell_contents(const Orbilan2& game, int cell) {
  const Shape& ball = game.Shape2[static_cast<std::size_t>(cell)];
  if (!ball.Visible) return "empty";
  const std::int16_t code = ball_code(ball.BackColor);
  if (code == 0) return "ball";
  return std::string(colour_names[static_cast<std::size_t>(code)]) + " ball";
}

}  // namespace orbilan
