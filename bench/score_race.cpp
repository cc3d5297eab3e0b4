// Two games ending at the same moment, many times over: each round starts two
// processes that append one record each to a file of 32,765 games, released
// together. Afterwards every record that its process reported saved must be in
// the file exactly once and whole, nothing else may have been added, the
// games that were there must be untouched, and the file must be a whole
// number of records long.
//
//   orbilan_score_race [ROUNDS] [--ignore-locks]
//
// ROUNDS defaults to 1,000. --ignore-locks lets every lock request succeed
// without locking, as the game was before it took turns, to show what the
// check catches. Runs in a temporary folder of its own; exits 0 when nothing
// was lost.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/games_file.h"
#include "board/null_front_end.h"
#include "scores/score_file.h"
#include "tests/support/faulty_disk.h"

namespace {

using namespace orbilan;

constexpr int games = 32765;

// What process `player` (0 or 1) of round `round` records.
ScoreRecord record_of(int round, int player) {
  return ScoreRecord{to_record_name(std::string("R")
                                        .append(std::to_string(round))
                                        .append("P")
                                        .append(std::to_string(player))),
                     static_cast<std::int16_t>(round % 30000 + 1),
                     static_cast<std::int16_t>(player), static_cast<std::int16_t>(round % 60)};
}

std::string file_bytes() {
  std::ifstream file(score_file_name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Starts both players of a round blocked on the pipe, releases them together
// and tells which of them reported the record saved.
std::vector<bool> play_round(ScoreFile& score_file, int round) {
  int go[2];
  if (::pipe(go) != 0) std::exit(2);
  std::vector<pid_t> players;
  for (int player = 0; player < 2; ++player) {
    const pid_t pid = ::fork();
    if (pid < 0) std::exit(2);
    if (pid == 0) {
      ::close(go[1]);
      char start;
      if (::read(go[0], &start, 1) != 1) ::_exit(3);
      ::_exit(score_file.append(record_of(round, player)) ? 0 : 1);
    }
    players.push_back(pid);
  }
  ::close(go[0]);
  if (::write(go[1], "gg", 2) != 2) std::exit(2);
  ::close(go[1]);
  std::vector<bool> saved;
  for (const pid_t pid : players) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    saved.push_back(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 1000;
  bool ignore_locks = false;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--ignore-locks") == 0) {
      ignore_locks = true;
    } else {
      rounds = std::atoi(argv[k]);
    }
  }
  std::string folder = (std::filesystem::temp_directory_path() / "orbilan-race-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) return 2;
  std::filesystem::current_path(folder);

  write_games_file(games);
  const std::string before = file_bytes();

  FaultyDisk disk(Faults{.locks_lock_nothing = ignore_locks});
  // The other process needs real time to let the lock go.
  ScriptedWait wait(ScriptedWait::Time::real);
  ScoreFile score_file(disk, wait);
  std::map<std::string, int> expected;  // record bytes -> times reported saved
  int reported_saved = 0;
  int reported_failed = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::vector<bool> saved = play_round(score_file, round);
    for (int player = 0; player < 2; ++player) {
      if (saved[static_cast<std::size_t>(player)]) {
        ++expected[encode_record(record_of(round, player))];
        ++reported_saved;
      } else {
        ++reported_failed;
      }
    }
  }

  const std::string after = file_bytes();
  const bool whole_multiple = after.size() % record_size == 0;
  const bool old_kept = after.compare(0, before.size(), before) == 0;
  std::map<std::string, int> found;
  int foreign = 0;  // records that no player wrote: torn or mixed
  for (std::size_t at = before.size(); at + record_size <= after.size(); at += record_size) {
    const std::string record = after.substr(at, record_size);
    if (expected.count(record) != 0) {
      ++found[record];
    } else {
      ++foreign;
    }
  }
  int lost = 0;
  int doubled = 0;
  for (const auto& [record, times] : expected) {
    if (found[record] < times) lost += times - found[record];
    if (found[record] > times) doubled += found[record] - times;
  }
  std::printf(
      "%d rounds of 2 appends on %d records%s\n"
      "reported saved %d, reported not saved %d\n"
      "lost %d, doubled %d, not whole or not written by a player %d\n"
      "file %zu bytes, a whole multiple of %d: %s; the %d earlier records intact: %s\n",
      rounds, games, ignore_locks ? " (locks ignored)" : "", reported_saved, reported_failed, lost,
      doubled, foreign, after.size(), record_size, whole_multiple ? "yes" : "no", games,
      old_kept ? "yes" : "no");
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return lost == 0 && doubled == 0 && foreign == 0 && whole_multiple && old_kept &&
                 reported_failed == 0
             ? 0
             : 1;
}
