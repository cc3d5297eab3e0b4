/*
 * Works out the expected Scores list in three steps that share one table: read_scores fills it,
 * sort_scores orders it by rising score, and listed_entries walks it backwards and returns
 * indexes, not records. Records start at entry 1, so a table for count records needs count + 1
 * entries.
 */
#include "tests/support/score_reference.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orbilan {

ScoreRecord decode_record(std::string_view bytes) {
  const RecordView view = view_record(bytes);
  return ScoreRecord{std::string(view.name), view.score, view.minutes, view.seconds};
}

ScoreReading read_scores(ScoreFile& file, std::vector<ScoreRecord>& score_table) {
  RecordBuffer records;
  const ScoreReading reading = file.read(records);
  score_table.assign(1, ScoreRecord{});
  score_table.reserve(static_cast<std::size_t>(reading.count) + 1);
  for (std::size_t k = 0; k < records.count(); ++k)
    score_table.push_back(decode_record(records.record(k)));
  // Fills the table up with zero entries when the buffer holds fewer records than the count, so
  // that the sort can index all of 1 to count.
  score_table.resize(static_cast<std::size_t>(reading.count) + 1, ScoreRecord{});
  return reading;
}

void sort_scores(std::vector<ScoreRecord>& score_table, std::size_t count) {
  // The exchange moves whole entries through entry 0; here it moves each
  // entry's score and place, which ends in the same order without copying
  // a name at every exchange.
  struct Entry {
    std::int16_t score;
    std::size_t place;
  };
  std::vector<Entry> entries(count + 1);
  for (std::size_t k = 1; k <= count; ++k) entries[k] = {score_table[k].score, k};
  // Equal scores can change order: A 10, B 10, C 20 ends as B, A, C, so a stable sort would not
  // give the same list.
  for (std::size_t i = 1; i <= count; ++i) {
    for (std::size_t j = 1; j <= count; ++j) {
      if (entries[i].score < entries[j].score) {
        entries[0] = entries[i];
        entries[i] = entries[j];
        entries[j] = entries[0];
      }
    }
  }
  // Gathered apart first, since writing in place would overwrite records still to be moved.
  std::vector<ScoreRecord> sorted(count);
  for (std::size_t k = 1; k <= count; ++k) sorted[k - 1] = score_table[entries[k].place];
  std::move(sorted.begin(), sorted.end(), score_table.begin() + 1);
}

std::vector<std::size_t> listed_entries(const std::vector<ScoreRecord>& score_table,
                                        std::size_t count) {
  std::vector<std::size_t> listed;
  for (std::size_t k = count; k >= 1; --k) {
    if (score_table[k].score != 0) listed.push_back(k);
  }
  return listed;
}

}  // namespace orbilan
