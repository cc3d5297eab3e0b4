#pragma once
// The score file the Scores benchmarks read.

namespace orbilan {

// Writes a score file of so many games into the current folder, most of them
// tied on a few hundred scores.
void write_games_file(int games);

}  // namespace orbilan
