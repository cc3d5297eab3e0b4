#include "board/random.h"

#include <cmath>

namespace orbilan {

float Mt19937Source::Rnd() {
  const std::uint32_t top24 = static_cast<std::uint32_t>(engine_()) >> 8;
  return static_cast<float>(top24) * 0x1.0p-24f;
}

RandomSource& process_random() {
  static Mt19937Source source;
  return source;
}

double round_half_even(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction < 0.5) return floor;
  if (fraction > 0.5) return floor + 1;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

int random_integer(float r, int factor) {
  // A float times a small integer is exact in double precision, so an exact
  // half is seen as one.
  return static_cast<int>(round_half_even(static_cast<double>(r) * factor));
}

}  // namespace orbilan
