#pragma once
// The Scores list worked out step by step, as the game once made it: the
// file read into a table, the table sorted by the exchange over its entries
// 1..count, and the entries listed from the last one up, leaving out those
// of 0 points. The game lists its own way (Scores::Form_Load); the tests
// compare it with this.

#include <cstddef>
#include <string_view>
#include <vector>

#include "scores/score_file.h"

namespace orbilan {

// A record's 26 bytes as a record.
ScoreRecord decode_record(std::string_view bytes);

// Reads the records in file order, through the game's reading, into entries
// 1, 2, ... of the table, which is resized to hold entries 0 to count, the
// ones without a record holding score, minutes and seconds 0.
ScoreReading read_scores(ScoreFile& file, std::vector<ScoreRecord>& score_table);

// The exchange over entries 1..count: for i from 1 to count, for j from 1 to
// count, entries i and j change places when score(i) < score(j). Quadratic.
void sort_scores(std::vector<ScoreRecord>& score_table, std::size_t count);

// The entries the list shows, top line first: entries count down to 1 of a
// sorted table, leaving out those whose score is 0.
std::vector<std::size_t> listed_entries(const std::vector<ScoreRecord>& score_table,
                                        std::size_t count);

}  // namespace orbilan
