// The score file of 32,765 games: reading it, ordering it, opening the window
// that lists it, and recording one more game behind 32,765 or 100,000, with
// the end found from the file's size and, beside it, by reading the records
// one after another. The program works in a folder of its own, made for the
// run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "board/null_front_end.h"
#include "scores/qt/scores_window.h"
#include "scores/score_file.h"
#include "scores/score_order.h"

namespace orbilan {
namespace {

constexpr int games = 32765;

// A file of many games, most of them tied on a few hundred scores.
void write_long_file(int records = games) {
  std::mt19937 generator(32765);
  std::uniform_int_distribution<int> points(0, 300);
  std::string bytes;
  bytes.reserve(std::size_t(records) * record_size);
  for (int k = 0; k < records; ++k) {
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
    ScriptedDialogs dialogs;
    ScoresWindow window(dialogs);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not shown");
  }
}

// A disk that keeps the files' sizes to itself: the end is then found by
// reading the records one after another, as the game did before it took the
// size.
class SizeUnknown final : public FileCalls {
 public:
  int fstat(int fd, struct stat* status) override {
    const int result = FileCalls::fstat(fd, status);
    status->st_size = 0;
    return result;
  }
};

// Recording a game behind so many (the first argument) already there, the end
// found from the size (second argument 0) or by reading (1), fsync included.
// The file is cut back to them after each record, outside the time.
void BM_append(benchmark::State& state) {
  const QString home = QDir::currentPath();
  const QString folder = QString("append-%1").arg(state.range(0));
  QDir().mkdir(folder);
  QDir::setCurrent(folder);
  write_long_file(static_cast<int>(state.range(0)));
  const auto length = std::filesystem::file_size(score_file_name);
  const ScoreRecord record{to_record_name("Newcomer"), 1230, 4, 56};
  SizeUnknown size_unknown;
  FileCalls system;
  ScopedFileCalls calls(state.range(1) ? static_cast<FileCalls&>(size_unknown) : system);
  for (auto _ : state) {
    if (!append_score(record)) state.SkipWithError("the record was not saved");
    state.PauseTiming();
    std::filesystem::resize_file(score_file_name, length);
    state.ResumeTiming();
  }
  QDir::setCurrent(home);
}

BENCHMARK(BM_order)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_and_order)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_scores_window)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_append)
    ->ArgNames({"records", "by_reading"})
    ->ArgsProduct({{games, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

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
