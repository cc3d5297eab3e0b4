#pragma once
// "score.dat": the only thing the game keeps. A bare sequence of 26-byte
// records, one per recorded game, in the order they were recorded:
//   offset 0, 20 bytes: the name, one ISO 8859-1 byte per character, padded with spaces
//   offset 20, 22, 24:  score, minutes, seconds, signed 16-bit little-endian
// No header, no count: a record ends where the file's last whole record
// ends, and a trailing fragment (a write cut short) is no record. The name is
// resolved against the working directory at each operation, and each
// operation opens and closes the file itself.
//
// Several copies of the game may share one folder, so the operations take
// turns: an append holds an exclusive lock on the file from finding its end
// to the confirmed write, and a reading holds a shared lock while it reads.
// These are open-file-description locks (F_OFD_SETLK), which keep two handles
// of one process apart as well as two processes. The layout is untouched, so a
// copy of the game that does not lock still reads and appends as before.
//
// Only a regular file (or the player's own symbolic link to one) is ever read
// or written: a device, a FIFO, a socket or a folder under the name is a file
// that cannot be read, found out at once, without blocking and without
// reading from it.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/front_end.h"

namespace orbilan {

inline constexpr const char* score_file_name = "score.dat";
inline constexpr int record_size = 26;
inline constexpr int name_length = 20;

struct ScoreRecord {
  std::string name = std::string(name_length, ' ');  // always 20 ISO 8859-1 bytes
  std::int16_t score = 0;
  std::int16_t minutes = 0;
  std::int16_t seconds = 0;

  bool operator==(const ScoreRecord&) const = default;
};

// Stores a UTF-8 text into a record's name: each character becomes one
// ISO 8859-1 byte, "?" where that code lacks it; the result is cut or padded
// with spaces to 20 characters and never trimmed.
std::string to_record_name(std::string_view utf8);
// The name as UTF-8, all 20 characters.
std::string from_record_name(std::string_view latin1);
// One ISO 8859-1 byte of a name as UTF-8: how many bytes it takes (one or
// two), and writing them at `at`, which returns the end of what it wrote.
constexpr std::size_t utf8_length(char latin1) {
  return static_cast<unsigned char>(latin1) < 0x80 ? 1 : 2;
}
constexpr char* put_as_utf8(char* at, char latin1) {
  const auto code = static_cast<unsigned char>(latin1);
  if (code < 0x80) {
    *at++ = latin1;
  } else {
    *at++ = static_cast<char>(0xC0 | (code >> 6));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return at;
}

// The system calls behind the score file, each with its POSIX meaning and
// failing the POSIX way (-1 and errno). They sit behind this seam so that a
// test can stand a failing disk (a full one, one that breaks half-way through
// a write) in place of the real one, which it cannot provoke on demand. The
// game uses this class itself: the system's calls.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t pread(int fd, void* buffer, std::size_t size, off_t offset);
  virtual ssize_t pwrite(int fd, const void* buffer, std::size_t size, off_t offset);
  virtual int fsync(int fd);
  virtual int close(int fd);
  // Only the locking commands: F_OFD_SETLK and F_OFD_GETLK.
  virtual int fcntl(int fd, int command, struct flock* lock);
  virtual int fstat(int fd, struct stat* status);
  // The text of the symbolic link that `fd` (opened with O_PATH | O_NOFOLLOW)
  // stands for, not ended by a zero: readlinkat(fd, "", ...).
  virtual ssize_t readlink(int fd, char* buffer, std::size_t size);
};

// What the operations allow themselves; the game keeps the defaults, and a
// test may make them small.
struct ScoreFileLimits {
  // How long an operation waits for its lock before it gives up like any
  // operation on a file that cannot be read or written. Another game holds
  // the lock for one append, a few milliseconds, up to a second on a slow
  // disk's fsync; the game goes on painting and answering while it waits, so
  // the wait can outlast a queue of a dozen such appends (eight copies of the
  // game ending together behind 800 ms writes wait up to 5.6 s), and it is
  // still short enough for a player to wait out a copy that hung with the lock.
  std::chrono::milliseconds lock_wait{10'000};
  // The most records a reading takes: 250,000 (6.5 MB of file). Each game
  // is played, then recorded by hand under a typed name, so that is a game
  // every two minutes around the clock for a year, far beyond any player
  // (and over 7 times the 32,765 that a 16-bit record counter once allowed).
  // A file that long still opens in a fraction of a second, and the table,
  // its ordering and its list stay within tens of megabytes whatever the
  // file's size.
  std::int64_t records_read = 250'000;
};

// Why an operation could not take the file whole.
enum class ScoreFileTrouble {
  none,
  in_use,          // another copy of the game kept it locked past the wait
  not_allowed,     // the player may not read it, or the folder it is in
  not_a_file,      // a folder, a FIFO, a socket or a device stands under the name
  foreign_link,    // a symbolic link that another user owns
  foreign_target,  // a symbolic link that leads to another user's file
  folder_gone,     // the working folder was removed
  failed,          // the system reported an error (a read that failed, say)
};

// What a reading found.
struct ScoreReading {
  // The record counter's final value: for a file of N whole records, N + 2.
  std::int64_t count = 2;
  // Why the file could not be read to its end, the records then holding what
  // could be read. A missing file is no trouble: the reading makes it, empty,
  // or, where the folder takes no new file, finds no games.
  ScoreFileTrouble trouble = ScoreFileTrouble::none;
  // True when more whole records follow the ones the reading's limit let it
  // take; the count is then as if the file ended there.
  bool cut_short = false;

  bool complete() const { return trouble == ScoreFileTrouble::none; }
};

// Whole records, 26 bytes each, one after the other as they stand in the
// file. The reading puts them straight where they stay: a list of thousands
// of games is read whole at each opening of the Scores window, so they are
// neither copied from a buffer nor cleared before the disk fills them.
class RecordBuffer {
 public:
  RecordBuffer() = default;
  // A buffer moved from is empty.
  RecordBuffer(RecordBuffer&& other) noexcept
      : bytes_(std::move(other.bytes_)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  RecordBuffer& operator=(RecordBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }

  std::size_t count() const { return size_ / record_size; }
  // Record k's 26 bytes, counted from 0.
  std::string_view record(std::size_t k) const {
    return {bytes_.get() + k * record_size, record_size};
  }

  // Room for at least so many bytes, kept across growing to them.
  void reserve(std::size_t bytes);
  // Adds so many bytes at the end, for the caller to fill, and returns them.
  char* extend(std::size_t bytes);
  // Keeps the first so many bytes.
  void truncate(std::size_t bytes) { size_ = std::min(size_, bytes); }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// Sets the process to take a write past its file-size limit (RLIMIT_FSIZE)
// as a failed write, EFBIG, instead of dying by SIGXFSZ: an append beyond the
// limit is then a save that failed, like one on a full disk. The game's start
// calls it; the signal is the process's, so it is left to the program.
void ignore_file_size_signal();

// "score.dat" in the working directory, and what its operations work through:
// the system's calls, the front end's wait for a lock, and the limits.
//
// The file is the player's: an operation takes it only when it stands under
// its name as a regular file, or as a symbolic link that the player owns to
// a regular file that the player owns. Another user who may write the folder
// (one that anybody may write, say) can put a link there, but nothing is read
// or written through it, nor made where it leads. A plain file of another
// user is read and written as its permissions allow: nobody is redirected by
// it. (A hard link that another user made to one of the player's files is the
// kernel's to refuse, fs.protected_hardlinks, Debian's default.)
class ScoreFile {
 public:
  ScoreFile(FileCalls& calls, LockWait& wait, const ScoreFileLimits& limits = {});
  ScoreFile(const ScoreFile&) = delete;
  ScoreFile& operator=(const ScoreFile&) = delete;

  // Writes the record after the last whole record of the file, over a trailing
  // fragment if there is one, creating the file if it is missing. The end is
  // the whole-record part of the file's size, which for a regular file is
  // where reading record by record would stop; where the size says nothing (a
  // regular file that reports 0 bytes, as some file systems' files do) the
  // records are read one after another up to the reading's limit. Constant
  // time on a file of any size. When the record is the file's first, the
  // folder is synced after it, so that the file's name survives a power cut
  // too.
  //
  // True only when the whole record has reached the disk: false when the file
  // cannot be opened, is not the player's (see above), cannot be locked in
  // time, or cannot be read to its end (nothing is written then, since the
  // end is unknown), when a write stops short (the fragment it leaves is
  // replaced by the next append) or goes past the file-size limit, and when
  // the disk does not confirm the record (fsync fails), even though the
  // record may then turn up in the file after all.
  bool append(const ScoreRecord& record);

  // Reads the whole records of the file, in file order, into `records`,
  // creating the file, empty, if it is missing; a trailing fragment adds no
  // record. Takes at most limits().records_read records.
  ScoreReading read(RecordBuffer& records);

  // True while an operation is under way: from a handler that the wait for
  // the lock lets run, another operation must not begin.
  bool busy() const { return busy_; }
  const ScoreFileLimits& limits() const { return limits_; }

 private:
  friend class ScoreFileHandle;

  FileCalls& calls_;
  LockWait& wait_;
  ScoreFileLimits limits_;
  bool busy_ = false;
};

// The 26 bytes of a record on disk.
std::string encode_record(const ScoreRecord& record);

// A record's fields read where its 26 bytes stand, copying nothing.
struct RecordView {
  std::string_view name;  // 20 ISO 8859-1 bytes
  std::int16_t score = 0;
  std::int16_t minutes = 0;
  std::int16_t seconds = 0;
};
inline RecordView view_record(std::string_view bytes) {
  const auto field = [bytes](std::size_t offset) {
    const auto low = static_cast<std::uint8_t>(bytes[offset]);
    const auto high = static_cast<std::uint8_t>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  };
  return RecordView{bytes.substr(0, name_length), field(20), field(22), field(24)};
}

// The scores of `entries` entries, the records' in file order first, then 0
// for each entry without a record: what the Scores list is ordered by.
std::vector<std::int16_t> scores_of(const RecordBuffer& records, std::size_t entries);

}  // namespace orbilan
