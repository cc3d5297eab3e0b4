#include "scores/score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

namespace {

FileCalls system_calls;
FileCalls* current_calls = &system_calls;

}  // namespace

ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(current_calls) {
  current_calls = &calls;
}

ScopedFileCalls::~ScopedFileCalls() { current_calls = previous_; }

namespace {

// One handle per operation, closed on every path out of it.
class ScoreFileHandle {
 public:
  ScoreFileHandle() : calls_(*current_calls) {
    fd_ = calls_.open(score_file_name, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A file we may read but not write (no permission, a read-only disk)
    // still lists its scores; appending to it then fails at the write.
    if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      fd_ = calls_.open(score_file_name, O_RDONLY | O_CLOEXEC, 0);
    }
  }
  // A failing close is not reported: an append has had the record confirmed
  // by fsync before it gets here, and a reading has nothing left to lose.
  ~ScoreFileHandle() {
    if (fd_ >= 0) calls_.close(fd_);
  }
  ScoreFileHandle(const ScoreFileHandle&) = delete;
  ScoreFileHandle& operator=(const ScoreFileHandle&) = delete;

  bool is_open() const { return fd_ >= 0; }
  FileCalls& calls() const { return calls_; }
  int fd() const { return fd_; }

  // Reads record k (counted from 1). False, the end-of-file indication, when
  // the read did not get a whole record; `failed` is set on a read error.
  // The records come from the disk a block at a time, since a file of
  // thousands of games is read whole at each opening of the Scores window.
  bool read_record(std::int64_t k, std::string& bytes, bool& failed) {
    const char* record = find_record(k, failed);
    if (!record) return false;
    bytes.assign(record, record_size);
    return true;
  }
  // Appends record k and the whole records after it in the same block to
  // `records`; how many, 0 at the end of the file.
  std::int64_t append_records(std::int64_t k, std::string& records, bool& failed) {
    const char* record = find_record(k, failed);
    if (!record) return 0;
    const off_t left = block_offset_ + block_length_ - static_cast<off_t>((k - 1) * record_size);
    const std::int64_t whole = left / record_size;
    records.append(record, static_cast<std::size_t>(whole) * record_size);
    return whole;
  }

 private:
  static constexpr std::size_t block_records = 1024;

  // Where record k stands in the block, read from the disk if need be; null
  // when the read did not get a whole record.
  const char* find_record(std::int64_t k, bool& failed) {
    const auto offset = static_cast<off_t>((k - 1) * record_size);
    if (offset < block_offset_ || offset + record_size > block_offset_ + block_length_) {
      fill_block(offset, failed);
    }
    const off_t at = offset - block_offset_;
    if (at + record_size > block_length_) return nullptr;
    return block_.data() + at;
  }

  void fill_block(off_t offset, bool& failed) {
    block_.resize(block_records * record_size);
    block_offset_ = offset;
    block_length_ = 0;
    while (static_cast<std::size_t>(block_length_) < block_.size()) {
      const ssize_t n = calls_.pread(fd_, block_.data() + block_length_,
                                     block_.size() - static_cast<std::size_t>(block_length_),
                                     offset + block_length_);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      block_length_ += n;
    }
  }

  FileCalls& calls_;
  std::vector<char> block_;
  off_t block_offset_ = 0;
  off_t block_length_ = 0;
  int fd_ = -1;
};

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

ScoreRecord decode_record(std::string_view bytes) {
  const RecordView view = view_record(bytes);
  return ScoreRecord{std::string(view.name), view.score, view.minutes, view.seconds};
}

bool append_score(const ScoreRecord& record) {
  ScoreFileHandle file;
  if (!file.is_open()) return false;
  // The counter is wider than the file's 16-bit habit, so a file of any
  // length takes one more record.
  std::int64_t k = 1;
  std::string scratch;
  bool failed = false;
  while (file.read_record(k, scratch, failed)) ++k;
  if (failed) return false;

  const std::string bytes = encode_record(record);
  const off_t offset = static_cast<off_t>((k - 1) * record_size);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = file.calls().pwrite(file.fd(), bytes.data() + written, bytes.size() - written,
                                          offset + static_cast<off_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return file.calls().fsync(file.fd()) == 0;
}

ScoreReading read_score_records(std::string& records) {
  ScoreReading reading;
  records.clear();
  ScoreFileHandle file;
  std::int64_t k = 1;
  if (file.is_open()) {
    bool failed = false;
    while (const std::int64_t read = file.append_records(k, records, failed)) k += read;
    reading.complete = !failed;
  } else {
    reading.complete = false;
  }
  // The read that hit the end fills no entry but still counts.
  ++k;
  reading.count = k;
  return reading;
}

ScoreReading read_scores(std::vector<ScoreRecord>& score_table) {
  std::string records;
  const ScoreReading reading = read_score_records(records);
  score_table.assign(1, ScoreRecord{});
  score_table.reserve(static_cast<std::size_t>(reading.count) + 1);
  for (std::size_t at = 0; at < records.size(); at += record_size)
    score_table.push_back(decode_record(std::string_view(records).substr(at, record_size)));
  score_table.resize(static_cast<std::size_t>(reading.count) + 1, ScoreRecord{});
  return reading;
}

}  // namespace orbilan
