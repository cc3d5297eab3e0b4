#pragma once
// What a square holds, in words, for a screen reader: "empty", or the ball's
// colour and "ball" ("green ball").

#include <string>

namespace orbilan {

class Orbilan2;

// "empty", "green ball", ..., or "ball" for a colour that is none of the four.
std::string cell_contents(const Orbilan2& game, int cell);

}  // namespace orbilan
