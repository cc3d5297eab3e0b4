#pragma once
// The game's one source of random numbers: uniform single-precision values in
// [0, 1). It is never seeded, so every run of the program draws the same
// sequence, whatever the compiler or standard library.

#include <cstdint>
#include <random>

namespace orbilan {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Rnd() = 0;
};

// std::mt19937 is specified to the bit, from its default state on. The float is
// formed here from the top 24 bits, since the standard distributions differ
// between library implementations.
class Mt19937Source final : public RandomSource {
 public:
  float Rnd() override;

 private:
  std::mt19937 engine_;
};

// The process-wide generator the game plays with.
RandomSource& process_random();

// Round to the nearest integer, an exact half to the even neighbour.
double round_half_even(double value);

// round(r * factor) as the game forms its random integers.
int random_integer(float r, int factor);

}  // namespace orbilan
