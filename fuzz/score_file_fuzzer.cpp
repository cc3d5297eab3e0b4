// Any bytes of any length as "score.dat": the reading takes exactly the whole
// records, in file order, and leaves the file as it was; the Scores list
// shows each one of some points once, best first; the next append
// lands right after the last whole record, over a trailing fragment, the
// same whether its end comes from the file's size or, where the size says
// nothing, from reading record by record.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/null_front_end.h"
#include "fuzz/fuzz_check.h"
#include "scores/score_file.h"
#include "scores/scores_form.h"
#include "tests/support/faulty_disk.h"

namespace {

using namespace orbilan;

// The run's score file lives in a temporary folder of its own, so a run never
// touches a "score.dat" where it was started, and the corpus paths given on
// the command line keep their meaning (the working directory never changes).
// What the disk confirms is not what is fuzzed here, and waiting for it
// would slow the run down a hundredfold: fsync confirms at once.
class PrivateFolder {
 public:
  PrivateFolder() = default;
  ~PrivateFolder() {
    ::unlinkat(fd_, score_file_name, 0);
    ::close(fd_);
    ::rmdir(path_.c_str());
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  void write_score_file(std::string_view bytes) {
    // A new file each time: a file cut short and written again would be
    // flushed to the disk at its close.
    ::unlinkat(fd_, score_file_name, 0);
    const int fd = ::openat(fd_, score_file_name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    ::close(fd);
  }

  std::string score_file_bytes() const {
    const int fd = ::openat(fd_, score_file_name, O_RDONLY | O_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    std::string bytes;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
    FUZZ_CHECK(n == 0);
    ::close(fd);
    return bytes;
  }

  // The score file in the folder, on a disk whose files report no size
  // while `disk.faults().size_unknown` is set.
  FaultyDisk& disk() { return disk_; }
  ScoreFile& file() { return file_; }

 private:
  static std::string made_folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orbilan-score-fuzz-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    return pattern;
  }
  static int opened(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    return fd;
  }

  std::string path_ = made_folder();
  int fd_ = opened(path_);
  FaultyDisk disk_{Faults{.unsynced = true}, fd_};
  ScriptedWait wait_;
  ScoreFile file_{disk_, wait_};
};

// A game's line in the three columns, as the Scores list shows it: the name
// with a control byte as "?", the score and the time.
std::string shown_line(const RecordView& game) {
  std::string name(game.name);
  for (char& byte : name) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) byte = '?';
  }
  return from_record_name(name) + "|" + std::to_string(game.score) + "|" +
         std::to_string(game.minutes) + ":" + std::to_string(game.seconds);
}

PrivateFolder& private_folder() {
  static PrivateFolder folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrivateFolder& folder = private_folder();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  folder.write_score_file(bytes);
  const std::size_t whole = size / record_size;
  const std::string records = bytes.substr(0, whole * record_size);

  // The game's reading takes exactly the whole records, in file order.
  RecordBuffer read;
  const ScoreReading reading = folder.file().read(read);
  FUZZ_CHECK(reading.complete() && !reading.cut_short);
  FUZZ_CHECK(reading.count == static_cast<std::int64_t>(whole) + 2);
  FUZZ_CHECK(read.count() == whole);
  for (std::size_t k = 0; k < whole; ++k)
    FUZZ_CHECK(read.record(k) == std::string_view(records).substr(k * record_size, record_size));
  FUZZ_CHECK(folder.score_file_bytes() == bytes);

  // The game's list shows every record of some points and no other, best
  // first: line k of each column is one record's, the records of 0 points
  // left out.
  RecordingOpener opener;
  ScriptedBoxes boxes;
  Scores form(opener, boxes, folder.file());
  form.Form_Load();
  std::multiset<std::string> games;
  for (std::size_t k = 0; k < whole; ++k) {
    const RecordView game = view_record(read.record(k));
    if (game.score != 0) games.insert(shown_line(game));
  }
  FUZZ_CHECK(form.listed() == games.size());
  for (std::size_t k = 0; k < form.listed(); ++k) {
    const std::string line =
        form.line(0, 2 + k) + "|" + form.line(1, 2 + k) + "|" + form.line(2, 2 + k);
    const auto found = games.find(line);
    FUZZ_CHECK(found != games.end());
    games.erase(found);
    if (k > 0) FUZZ_CHECK(std::stoi(form.line(1, 1 + k)) >= std::stoi(form.line(1, 2 + k)));
  }
  FUZZ_CHECK(folder.score_file_bytes() == bytes);

  // The record to add comes from the input too: its name is the bytes taken
  // as typed text, its numbers the first six bytes after the name's place.
  const RecordView numbers = view_record(bytes + std::string(record_size, '\0'));
  const ScoreRecord added{to_record_name(bytes), numbers.score, numbers.minutes, numbers.seconds};
  FUZZ_CHECK(added.name.size() == name_length);
  FUZZ_CHECK(to_record_name(from_record_name(added.name)) == added.name);
  FUZZ_CHECK(folder.file().append(added));
  FUZZ_CHECK(folder.score_file_bytes() == records + encode_record(added));
  // Once more from the same file, the end found by reading.
  folder.write_score_file(bytes);
  folder.disk().faults().size_unknown = true;
  FUZZ_CHECK(folder.file().append(added));
  folder.disk().faults().size_unknown = false;
  FUZZ_CHECK(folder.score_file_bytes() == records + encode_record(added));

  const ScoreReading after = folder.file().read(read);
  FUZZ_CHECK(after.complete() && after.count == reading.count + 1);
  FUZZ_CHECK(read.count() == whole + 1 && read.record(whole) == encode_record(added));
  return 0;
}
