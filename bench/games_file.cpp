/*
 * Builds the whole score file in memory and writes it in one go; the fixed seed makes repeated
 * runs of one build produce the same bytes.
 */
#include "bench/games_file.h"

#include <fstream>
#include <random>
#include <string>

#include "scores/score_file.h"

namespace orbilan {

void write_games_file(int games) {
  std::mt19937 generator(32765);
  // Stored times ten: 301 possible scores, from 0 to 3000.
  std::uniform_int_distribution<int> points(0, 300);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(games) * record_size);
  for (int k = 0; k < games; ++k) {
    const ScoreRecord record{to_record_name("Player " + std::to_string(k)),
                             static_cast<std::int16_t>(points(generator) * 10),
                             static_cast<std::int16_t>(k % 90), static_cast<std::int16_t>(k % 60)};
    bytes += encode_record(record);
  }
  std::ofstream(score_file_name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace orbilan
