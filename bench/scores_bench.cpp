// The score file: reading and ordering 32,765 games, opening the window that
// lists 28, 32,765 or 100,000 of them (time, and memory before, during and
// after), and recording one more game behind 32,765 or 100,000, with the end
// found from the file's size and, beside it, by reading the records one
// after another. The program works in a folder of its own, made for the run.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/games_file.h"
#include "board/null_front_end.h"
#include "board/qt/screen_readers.h"
#include "scores/qt/scores_window.h"
#include "scores/score_file.h"
#include "scores/score_order.h"
#include "scores/scores_form.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/score_file_with.h"

namespace orbilan {
namespace {

constexpr int long_file = 32765;

TestScoreFile disk;

// The process's memory, in MiB: what it holds (resident) and what the
// allocator has handed out.
double mib(double bytes) { return bytes / (1024.0 * 1024.0); }
double status_field(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return mib(std::stod(line.substr(line.find(':') + 1)) * 1024);
  return 0;
}
double resident() { return status_field("VmRSS:"); }
// Large blocks come from mmap, which the arena's own count leaves out.
double allocated() {
  const struct mallinfo2 info = mallinfo2();
  return mib(static_cast<double>(info.uordblks + info.hblkhd));
}

void BM_order(benchmark::State& state) {
  write_games_file(long_file);
  RecordBuffer records;
  const auto count = static_cast<std::size_t>(disk.file.read(records).count);
  const std::vector<std::int16_t> scores = scores_of(records, count);
  for (auto _ : state) benchmark::DoNotOptimize(exchange_order(scores));
}

// The Scores window's load step alone: reading and ordering, without a
// window.
void BM_read_and_order(benchmark::State& state) {
  write_games_file(long_file);
  for (auto _ : state) {
    RecordingOpener opener;
    ScriptedBoxes boxes;
    Scores form(opener, boxes, disk.file);
    form.Form_Load();
    benchmark::DoNotOptimize(form.listed());
  }
}

// What the player waits for from the Score command to the list on screen:
// reading, ordering, the layout and the first paint of the lines in view.
void BM_open_scores_window(benchmark::State& state) {
  write_games_file(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ScriptedBoxes boxes;
    ScoresWindow window(nullptr, boxes, desktop_screen_readers(), disk.file);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not shown");
  }
}

// One opening, and the memory before it, while the window is open and once
// it has closed: resident and handed out by the allocator. Run alone for figures of its own
// (--benchmark_filter=scores_window_memory/32765).
void BM_scores_window_memory(benchmark::State& state) {
  // Qt's own first-window costs (fonts, caches) are paid on a short list
  // first, so that the figures are the list's.
  write_games_file(28);
  {
    ScriptedBoxes boxes;
    ScoresWindow warm_up(nullptr, boxes, desktop_screen_readers(), disk.file);
    warm_up.show();
    if (!QTest::qWaitForWindowExposed(&warm_up)) state.SkipWithError("the window was not shown");
  }
  write_games_file(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.counters["rss_before_MiB"] = resident();
    state.counters["heap_before_MiB"] = allocated();
    ScriptedBoxes boxes;
    auto* window = new ScoresWindow(nullptr, boxes, desktop_screen_readers(), disk.file);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("the window was not shown");
    state.counters["rss_open_MiB"] = resident();
    state.counters["heap_open_MiB"] = allocated();
    window->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["rss_after_MiB"] = resident();
    state.counters["heap_after_MiB"] = allocated();
  }
}

// Recording a game behind so many (the first argument) already there, the end
// found from the size (second argument 0) or by reading (1), fsync included.
// The file is cut back to them after each record, outside the time.
void BM_append(benchmark::State& state) {
  const QString home = QDir::currentPath();
  const QString folder = QString("append-%1").arg(state.range(0));
  QDir().mkdir(folder);
  QDir::setCurrent(folder);
  write_games_file(static_cast<int>(state.range(0)));
  const auto length = std::filesystem::file_size(score_file_name);
  const ScoreRecord record{to_record_name("Newcomer"), 1230, 4, 56};
  // By reading: a disk that keeps the files' sizes to itself, so that the
  // end is found by reading the records one after another, as the game did
  // before it took the size. From the size: the system's own calls.
  FaultyDisk size_unknown(Faults{.size_unknown = true});
  TestScoreFile on_disk(state.range(1) != 0 ? &size_unknown : nullptr);
  for (auto _ : state) {
    if (!on_disk.file.append(record)) state.SkipWithError("the record was not saved");
    state.PauseTiming();
    std::filesystem::resize_file(score_file_name, length);
    state.ResumeTiming();
  }
  QDir::setCurrent(home);
}

BENCHMARK(BM_order)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_and_order)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_open_scores_window)
    ->Arg(28)
    ->Arg(long_file)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_scores_window_memory)->Arg(28)->Arg(long_file)->Arg(100000)->Iterations(1);
BENCHMARK(BM_append)
    ->ArgNames({"records", "by_reading"})
    ->ArgsProduct({{long_file, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbilan

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  const QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
