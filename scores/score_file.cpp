#include "scores/score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <utility>
#include <vector>

namespace orbilan {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileCalls::pread(int fd, void* buffer, std::size_t size, off_t offset) {
  return ::pread(fd, buffer, size, offset);
}

ssize_t FileCalls::pwrite(int fd, const void* buffer, std::size_t size, off_t offset) {
  return ::pwrite(fd, buffer, size, offset);
}

int FileCalls::fsync(int fd) { return ::fsync(fd); }

int FileCalls::close(int fd) { return ::close(fd); }

int FileCalls::fcntl(int fd, int command, struct flock* lock) { return ::fcntl(fd, command, lock); }

int FileCalls::fstat(int fd, struct stat* status) { return ::fstat(fd, status); }

ssize_t FileCalls::readlink(int fd, char* buffer, std::size_t size) {
  return ::readlinkat(fd, "", buffer, size);
}

void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

ScoreFile::ScoreFile(FileCalls& calls, LockWait& wait, const ScoreFileLimits& limits)
    : calls_(calls), wait_(wait), limits_(limits) {}

namespace {

// O_NONBLOCK: opening a FIFO or a device under the name must not wait for a
// writer or a line; O_NOCTTY: a terminal never becomes the game's own.
constexpr int open_flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// How often a refused lock is asked for again. Always the same step: copies
// of the game that wait together then each have the same chance at the lock
// whenever it is let go, however long each has waited (a step that grew with
// the wait would hand it to the newcomers). The order they asked in is not
// kept: that would take a queue that every copy, older ones too, takes part
// in, and all of them get through within the wait anyway.
constexpr std::chrono::milliseconds lock_step{2};

ScoreFileTrouble trouble_of(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return ScoreFileTrouble::not_allowed;
    case EISDIR:
    case ENXIO:  // a socket
    case ENODEV:
      return ScoreFileTrouble::not_a_file;
    case ENOENT:  // the name alone: only the folder can be missing
      return ScoreFileTrouble::folder_gone;
    default:
      return ScoreFileTrouble::failed;
  }
}

}  // namespace

// One handle per operation, closed on every path out of it, which also
// releases its lock.
class ScoreFileHandle {
 public:
  // Opens the file and takes the lock of this type (F_RDLCK or F_WRLCK) on
  // all of it. Anything but the player's regular file is closed unread.
  ScoreFileHandle(ScoreFile& file, short lock_type)
      : file_(file), calls_(file.calls_), busy_(std::exchange(file.busy_, true)) {
    fd_ = open_file();
    if (fd_ < 0) return;
    struct stat status {};
    if (calls_.fstat(fd_, &status) != 0) {
      fail(ScoreFileTrouble::failed);
    } else if (!S_ISREG(status.st_mode)) {
      fail(ScoreFileTrouble::not_a_file);
    } else if (lock(lock_type)) {
      // Taken under the lock: no append of a game that locks moves it now.
      if (calls_.fstat(fd_, &status) == 0)
        size_ = status.st_size;
      else
        fail(ScoreFileTrouble::failed);
    }
  }
  // A failing close is not reported: an append has had the record confirmed
  // by fsync before it gets here, and a reading has nothing left to lose.
  ~ScoreFileHandle() {
    release();
    file_.busy_ = busy_;
  }
  ScoreFileHandle(const ScoreFileHandle&) = delete;
  ScoreFileHandle& operator=(const ScoreFileHandle&) = delete;

  // The most records one read asks the disk for.
  static constexpr std::size_t block_records = 1024;

  // Open, a regular file, and locked.
  bool is_open() const { return fd_ >= 0; }
  // Why it is not open; none for a missing file that could not be made.
  ScoreFileTrouble trouble() const { return trouble_; }
  FileCalls& calls() const { return calls_; }
  int fd() const { return fd_; }
  // The file's size when the lock was had.
  off_t size() const { return size_; }

  // Reads record k (counted from 1). False, the end-of-file indication, when
  // the read did not get a whole record; `failed` is set on a read error.
  // The records come from the disk a block at a time, since a file whose
  // size says nothing is read record by record to find its end.
  bool read_record(std::int64_t k, std::string& bytes, bool& failed) {
    const char* record = find_record(k, failed);
    if (!record) return false;
    bytes.assign(record, record_size);
    return true;
  }
  // Reads record k and the whole records after it, a block's worth at most,
  // straight to the end of `records`; how many, 0 at the end of the file.
  std::int64_t append_records(std::int64_t k, RecordBuffer& records, bool& failed) {
    constexpr std::size_t wanted = block_records * record_size;
    const std::size_t kept = records.count() * record_size;
    const std::size_t got =
        read_at(static_cast<off_t>((k - 1) * record_size), records.extend(wanted), wanted, failed);
    const std::size_t whole = got / record_size;
    records.truncate(kept + whole * record_size);
    return static_cast<std::int64_t>(whole);
  }

 private:
  // The file under its name, opened for reading and, where allowed, writing;
  // -1 with the trouble set, or with none when the file is missing and the
  // folder takes no new one. The name is looked at a few times over, since
  // another program may make, remove or replace it between two calls.
  int open_file() {
    for (int round = 0; round < 3; ++round) {
      // A round that looks again speaks for the name as it is now: what the
      // last one found (a link gone before it could be looked at) is past.
      trouble_ = ScoreFileTrouble::none;
      // Not through a link: a link is looked at first, below.
      int fd = open_either(score_file_name, O_NOFOLLOW);
      if (fd >= 0) return fd;
      if (errno == ELOOP) {
        bool gone = false;
        fd = open_through_link(gone);
        if (!gone) return fd;
        continue;
      }
      if (errno != ENOENT) return fail(trouble_of(errno));
      // Missing: made here, never where a link that turned up meanwhile leads.
      fd = calls_.open(score_file_name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | open_flags, 0644);
      if (fd >= 0) return fd;
      if (errno == EEXIST) continue;
      // A folder that takes no new file (read-only, full) holds no games.
      if (errno != ENOENT) return -1;
      return fail(ScoreFileTrouble::folder_gone);
    }
    return fail(ScoreFileTrouble::failed);
  }

  // Opens `path` for reading and writing, or reading alone where writing is
  // not allowed: a file we may read but not write (no permission, a
  // read-only disk) still lists its scores, and an append to it then fails
  // at its lock.
  int open_either(const char* path, int extra_flags) {
    const int fd = calls_.open(path, O_RDWR | extra_flags | open_flags, 0);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return fd;
    return calls_.open(path, O_RDONLY | extra_flags | open_flags, 0);
  }

  // The name is a symbolic link. It is taken only when the player owns it and
  // the file it leads to; a link that leads nowhere yet is the player's to
  // make a file through. The link is held open itself (O_PATH) while it is
  // examined and its text read, so that what is checked is what is followed
  // even if the name is replaced meanwhile. `gone` when no link is there now.
  int open_through_link(bool& gone) {
    const int link = calls_.open(score_file_name, O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
    if (link < 0) {
      gone = errno == ENOENT;
      return fail(trouble_of(errno));
    }
    struct stat status {};
    char target[PATH_MAX];
    ssize_t length = -1;
    if (calls_.fstat(link, &status) != 0) {
      fail(ScoreFileTrouble::failed);
    } else if (!S_ISLNK(status.st_mode)) {
      gone = true;
    } else if (status.st_uid != ::geteuid()) {
      fail(ScoreFileTrouble::foreign_link);
    } else {
      length = calls_.readlink(link, target, sizeof target - 1);
      if (length <= 0) fail(ScoreFileTrouble::failed);
    }
    calls_.close(link);
    if (length <= 0) return -1;
    target[length] = '\0';

    // A relative text leads from the link's folder, the working one.
    int fd = open_either(target, 0);
    if (fd < 0 && errno == ENOENT)
      fd = calls_.open(target, O_RDWR | O_CREAT | O_EXCL | open_flags, 0644);
    if (fd < 0) return fail(errno == ENOENT ? ScoreFileTrouble::failed : trouble_of(errno));
    // Examined after the open: whatever the path went through, this is the
    // file that would be read and written.
    if (calls_.fstat(fd, &status) != 0) {
      calls_.close(fd);
      return fail(ScoreFileTrouble::failed);
    }
    if (S_ISREG(status.st_mode) && status.st_uid != ::geteuid()) {
      calls_.close(fd);
      return fail(ScoreFileTrouble::foreign_target);
    }
    return fd;
  }

  // Where record k stands in the block, read from the disk if need be; null
  // when the read did not get a whole record.
  const char* find_record(std::int64_t k, bool& failed) {
    const auto offset = static_cast<off_t>((k - 1) * record_size);
    if (offset < block_offset_ || offset + record_size > block_offset_ + block_length_) {
      block_.resize(block_records * record_size);
      block_offset_ = offset;
      block_length_ = static_cast<off_t>(read_at(offset, block_.data(), block_.size(), failed));
    }
    const off_t at = offset - block_offset_;
    if (at + record_size > block_length_) return nullptr;
    return block_.data() + at;
  }

  // Reads up to `size` bytes from `offset` to `at`, through short reads, until
  // the end of the file or a failure; what it got.
  std::size_t read_at(off_t offset, char* at, std::size_t size, bool& failed) {
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = calls_.pread(fd_, at + got, size - got, offset + static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    return got;
  }

  // Asks for the lock until the wait allowed is over, the front end passing
  // the time between two requests. F_OFD_SETLKW would block the one thread
  // the windows paint on, and wait for good on a copy that hung with the lock.
  bool lock(short type) {
    LockWait& wait = file_.wait_;
    const LockWait::Clock::time_point deadline = wait.now() + file_.limits_.lock_wait;
    // The wait ends on every way out.
    struct Waiting {
      LockWait& wait;
      bool begun = false;
      ~Waiting() {
        if (begun) wait.end();
      }
    } waiting{wait};
    while (true) {
      struct flock range {};
      range.l_type = type;
      range.l_whence = SEEK_SET;  // from byte 0 to beyond any end
      if (calls_.fcntl(fd_, F_OFD_SETLK, &range) == 0) return true;
      if (errno == EINTR) continue;
      // A file system without locks (or a kernel without this kind) takes
      // the file as the game always did, unlocked, rather than never again.
      if (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP) return true;
      if (errno != EAGAIN && errno != EACCES) {
        fail(ScoreFileTrouble::failed);
        return false;
      }
      if (wait.now() >= deadline) {
        fail(ScoreFileTrouble::in_use);
        return false;
      }
      if (!waiting.begun) wait.begin();
      waiting.begun = true;
      wait.pause(lock_step);
    }
  }

  // Closes the file for this reason; -1.
  int fail(ScoreFileTrouble trouble) {
    trouble_ = trouble;
    release();
    return -1;
  }

  void release() {
    if (fd_ >= 0) calls_.close(fd_);
    fd_ = -1;
  }

  ScoreFile& file_;
  FileCalls& calls_;
  // What busy() was before, given back at the end: set for the operation.
  bool busy_;
  std::vector<char> block_;
  off_t block_offset_ = 0;
  off_t block_length_ = 0;
  off_t size_ = 0;
  int fd_ = -1;
  ScoreFileTrouble trouble_ = ScoreFileTrouble::none;
};

namespace {

// The number of whole records, the place of the next one. A regular file's
// size gives it at once, exactly where reading record by record would stop.
// A size of 0 may be a file system's way of saying nothing (its files have a
// length only when read), so then the records are read until a read does not
// get a whole one, up to the reading's limit. False when the end stays
// unknown.
bool find_end(ScoreFileHandle& file, std::int64_t limit, std::int64_t& records) {
  if (file.size() > 0) {
    records = file.size() / record_size;
    return true;
  }
  std::string scratch;
  bool failed = false;
  records = 0;
  while (records <= limit && file.read_record(records + 1, scratch, failed)) ++records;
  return !failed && records <= limit;
}

// Syncs the working folder, which holds the entry of a new file's name.
// A folder that cannot be opened (one that may be searched but not read) or
// whose file system syncs no folders leaves the record in the file, confirmed,
// and the name as durable as the system makes it by itself: the save stands.
// A folder whose sync fails on the disk does not.
bool sync_folder(FileCalls& calls) {
  const int fd = calls.open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return true;
  const bool synced = calls.fsync(fd) == 0 || errno == EINVAL;
  calls.close(fd);
  return synced;
}

void put_int16(std::string& bytes, std::size_t offset, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<char>(bits & 0xFF);
  bytes[offset + 1] = static_cast<char>(bits >> 8);
}

// Decodes one UTF-8 character at `i`; a malformed byte counts as one
// character of its own that no code page has.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return 0xFFFD;
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  // An overlong form would smuggle in a byte such as a line break.
  constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
  if (code < shortest[extra] || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
  return code;
}

}  // namespace

std::string to_record_name(std::string_view utf8) {
  std::string name;
  for (std::size_t i = 0; i < utf8.size() && name.size() < name_length;) {
    const char32_t code = next_code_point(utf8, i);
    name += code <= 0xFF ? static_cast<char>(code) : '?';
  }
  name.resize(name_length, ' ');
  return name;
}

std::string from_record_name(std::string_view latin1) {
  std::size_t length = 0;
  for (const char byte : latin1) length += utf8_length(byte);
  std::string utf8(length, '\0');
  char* at = utf8.data();
  for (const char byte : latin1) at = put_as_utf8(at, byte);
  return utf8;
}

std::string encode_record(const ScoreRecord& record) {
  std::string bytes = record.name;
  bytes.resize(name_length, ' ');
  bytes.resize(record_size, '\0');
  put_int16(bytes, 20, record.score);
  put_int16(bytes, 22, record.minutes);
  put_int16(bytes, 24, record.seconds);
  return bytes;
}

bool ScoreFile::append(const ScoreRecord& record) {
  ScoreFileHandle file(*this, F_WRLCK);
  if (!file.is_open()) return false;
  std::int64_t records = 0;
  if (!find_end(file, limits_.records_read, records)) return false;

  const std::string bytes = encode_record(record);
  const off_t offset = static_cast<off_t>(records * record_size);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = file.calls().pwrite(file.fd(), bytes.data() + written, bytes.size() - written,
                                          offset + static_cast<off_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  if (file.calls().fsync(file.fd()) != 0) return false;
  // The first record, in a file this append or a reading just made: the
  // file's name is only on the disk once its folder is.
  return records > 0 || sync_folder(file.calls());
}

void RecordBuffer::reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  auto larger = std::make_unique_for_overwrite<char[]>(bytes);
  std::copy(bytes_.get(), bytes_.get() + size_, larger.get());
  bytes_ = std::move(larger);
  capacity_ = bytes;
}

char* RecordBuffer::extend(std::size_t bytes) {
  if (size_ + bytes > capacity_) reserve(std::max(size_ + bytes, 2 * capacity_));
  char* const added = bytes_.get() + size_;
  size_ += bytes;
  return added;
}

ScoreReading ScoreFile::read(RecordBuffer& records) {
  ScoreReading reading;
  records.truncate(0);
  ScoreFileHandle file(*this, F_RDLCK);
  const std::int64_t limit = limits_.records_read;
  std::int64_t k = 1;
  if (file.is_open()) {
    // Room for the records the size tells of, and for the last read, which
    // asks for a whole block.
    records.reserve(
        static_cast<std::size_t>((std::min<std::int64_t>(file.size() / record_size, limit) +
                                  ScoreFileHandle::block_records) *
                                 record_size));
    bool failed = false;
    while (k <= limit) {
      const std::int64_t read = file.append_records(k, records, failed);
      k += read;
      if (read == 0 || failed) break;
    }
    // The last block may reach past the limit: the rest is not taken, and
    // the whole record after the limit that it holds says there is a rest.
    if (k > limit + 1) {
      records.truncate(static_cast<std::size_t>(limit) * record_size);
      k = limit + 1;
      reading.cut_short = true;
    } else if (k > limit) {
      // The reading stopped at the limit: one whole record more is the rest.
      std::string bytes;
      reading.cut_short = file.read_record(k, bytes, failed);
    }
    if (failed) reading.trouble = ScoreFileTrouble::failed;
  } else {
    reading.trouble = file.trouble();
  }
  // The read that hit the end fills no entry but still counts.
  ++k;
  reading.count = k;
  return reading;
}

std::vector<std::int16_t> scores_of(const RecordBuffer& records, std::size_t entries) {
  std::vector<std::int16_t> scores(entries, 0);
  for (std::size_t k = 0; k < records.count(); ++k)
    scores[k] = view_record(records.record(k)).score;
  return scores;
}

}  // namespace orbilan
