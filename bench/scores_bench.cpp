// The score file of 32,765 games: reading it, ordering it, opening the window
// that lists it, and recording one more game. The program works in a folder
// of its own, made for the run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "scores/qt/scores_window.h"
#include "scores/score_file.h"
#include "scores/score_order.h"

namespace orbilan {
namespace {

constexpr int games = 32765;

// A file of many games, most of them tied on a few hundred scores.
void write_long_file() {
  std::mt19937 generator(32765);
  std::uniform_int_distribution<int> points(0, 300);
  std::string bytes;
  bytes.reserve(std::size_t{games} * record_size);
  for (int k = 0; k < games; ++k) {
    const ScoreRecord record{to_record_name("Player " + std::to_string(k)),
                             static_cast<std::int16_t>(points(generator) * 10),
                             static_cast<std::int16_t>(k % 90), static_cast<std::int16_t>(k % 60)};
    bytes += encode_record(record);
  }
  std::ofstream(score_file_name, std::ios::binary | std::ios::trunc) << bytes;
}

void BM_order(benchmark::State& state) {
  std::vector<ScoreRecord> table;
  const auto count = static_cast<std::size_t>(read_scores(table).count);
  std::vector<std::int16_t> scores(count);
  for (std::size_t k = 0; k < count; ++k) scores[k] = table[k + 1].score;
  for (auto _ : state) benchmark::DoNotOptimize(exchange_order(scores));
}

void BM_read_and_order(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<ScoreRecord> table;
    const auto count = static_cast<std::size_t>(read_scores(table).count);
    sort_scores(table, count);
    benchmark::DoNotOptimize(listed_entries(table, count));
  }
}

void BM_open_scores_window(benchmark::State& state) {
  for (auto _ : state) {
    ScoresWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not shown");
  }
}

// Recording a game behind the 32,765 already there: the file is cut back to
// them after each record, outside the time.
void BM_append(benchmark::State& state) {
  const auto length = std::filesystem::file_size(score_file_name);
  const ScoreRecord record{to_record_name("Newcomer"), 1230, 4, 56};
  for (auto _ : state) {
    if (!append_score(record)) state.SkipWithError("the record was not saved");
    state.PauseTiming();
    std::filesystem::resize_file(score_file_name, length);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_order)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_and_order)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_scores_window)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_append)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilan

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  const QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  orbilan::write_long_file();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
