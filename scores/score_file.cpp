#include "scores/score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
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

namespace {

FileCalls system_calls;
FileCalls* current_calls = &system_calls;

}  // namespace

ScoreFileLimits& score_file_limits() {
  static ScoreFileLimits limits;
  return limits;
}

ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(current_calls) {
  current_calls = &calls;
}

ScopedFileCalls::~ScopedFileCalls() { current_calls = previous_; }

namespace {

// One handle per operation, closed on every path out of it, which also
// releases its lock.
class ScoreFileHandle {
 public:
  // Opens the file and takes the lock of this type (F_RDLCK or F_WRLCK) on
  // all of it. O_NONBLOCK: opening a FIFO or a device under the name must not
  // wait for a writer or a line; O_NOCTTY: a terminal never becomes the
  // game's own. Anything but a regular file is then closed unread.
  explicit ScoreFileHandle(short lock_type) : calls_(*current_calls) {
    constexpr int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    fd_ = calls_.open(score_file_name, O_RDWR | O_CREAT | flags, 0644);
    // A file we may read but not write (no permission, a read-only disk)
    // still lists its scores; appending to it then fails at its lock.
    if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      fd_ = calls_.open(score_file_name, O_RDONLY | flags, 0);
    }
    struct stat status {};
    if (fd_ < 0 || calls_.fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) ||
        !lock(lock_type) || calls_.fstat(fd_, &status) != 0) {
      release();
      return;
    }
    // Taken under the lock: no append of a game that locks moves it now.
    size_ = status.st_size;
  }
  // A failing close is not reported: an append has had the record confirmed
  // by fsync before it gets here, and a reading has nothing left to lose.
  ~ScoreFileHandle() { release(); }
  ScoreFileHandle(const ScoreFileHandle&) = delete;
  ScoreFileHandle& operator=(const ScoreFileHandle&) = delete;

  // The most records one read asks the disk for.
  static constexpr std::size_t block_records = 1024;

  // Open, a regular file, and locked.
  bool is_open() const { return fd_ >= 0; }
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

  // Polls for the lock until the wait allowed is over: F_OFD_SETLKW would wait
  // for good on a copy that hung with the lock, and a signal to interrupt it
  // is no thing for a library to arm in a program that is not its own.
  bool lock(short type) {
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline = clock::now() + score_file_limits().lock_wait;
    auto pause = std::chrono::microseconds(500);
    while (true) {
      struct flock range {};
      range.l_type = type;
      range.l_whence = SEEK_SET;  // from byte 0 to beyond any end
      if (calls_.fcntl(fd_, F_OFD_SETLK, &range) == 0) return true;
      if (errno == EINTR) continue;
      // A file system without locks (or a kernel without this kind) takes
      // the file as the game always did, unlocked, rather than never again.
      if (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP) return true;
      if ((errno != EAGAIN && errno != EACCES) || clock::now() >= deadline) return false;
      std::this_thread::sleep_for(pause);
      pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
    }
  }

  void release() {
    if (fd_ >= 0) calls_.close(fd_);
    fd_ = -1;
  }

  FileCalls& calls_;
  std::vector<char> block_;
  off_t block_offset_ = 0;
  off_t block_length_ = 0;
  off_t size_ = 0;
  int fd_ = -1;
};

// The number of whole records, the place of the next one. A regular file's
// size gives it at once, exactly where reading record by record would stop.
// A size of 0 may be a file system's way of saying nothing (its files have a
// length only when read), so then the records are read until a read does not
// get a whole one, up to the reading's limit. False when the end stays
// unknown.
bool find_end(ScoreFileHandle& file, std::int64_t& records) {
  if (file.size() > 0) {
    records = file.size() / record_size;
    return true;
  }
  const std::int64_t limit = score_file_limits().records_read;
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

bool append_score(const ScoreRecord& record) {
  ScoreFileHandle file(F_WRLCK);
  if (!file.is_open()) return false;
  std::int64_t records = 0;
  if (!find_end(file, records)) return false;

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

ScoreReading read_score_records(RecordBuffer& records) {
  ScoreReading reading;
  records.truncate(0);
  ScoreFileHandle file(F_RDLCK);
  const std::int64_t limit = score_file_limits().records_read;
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
      if (read == 0) break;
      k += read;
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
    reading.complete = !failed;
  } else {
    reading.complete = false;
  }
  // The read that hit the end fills no entry but still counts.
  ++k;
  reading.count = k;
  return reading;
}

}  // namespace orbilan
