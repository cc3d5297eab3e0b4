#pragma once
// A disk that breaks on demand, behind the score file's seam: the real
// disk, but for the faults it is told of.

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "scores/score_file.h"

namespace orbilan {

// What goes wrong; a zero errno is a call that works.
struct Faults {
  int open_error = 0;
  int read_error = 0;  // every read once `good_reads` reads have worked
  int good_reads = 0;
  int disk_space = -1;  // bytes the disk takes before it is full; -1 never fills
  int full_error = ENOSPC;
  int largest_write = record_size;  // more is written short
  int interrupted_writes = 0;       // writes that fail with EINTR before any works
  int fsync_error = 0;
  int close_error = 0;
};

// The real disk, but for the faults it is told of.
class FaultyDisk final : public FileCalls {
 public:
  explicit FaultyDisk(const Faults& faults) : faults_(faults) {}

  int open(const char* path, int flags, mode_t mode) override {
    if (faults_.open_error) return fail(faults_.open_error);
    return FileCalls::open(path, flags, mode);
  }
  ssize_t pread(int fd, void* buffer, std::size_t size, off_t offset) override {
    if (faults_.read_error && faults_.good_reads-- <= 0) return fail(faults_.read_error);
    return FileCalls::pread(fd, buffer, size, offset);
  }
  ssize_t pwrite(int fd, const void* buffer, std::size_t size, off_t offset) override {
    if (faults_.interrupted_writes > 0) {
      --faults_.interrupted_writes;
      return fail(EINTR);
    }
    size = std::min(size, static_cast<std::size_t>(faults_.largest_write));
    if (faults_.disk_space == 0) return fail(faults_.full_error);
    if (faults_.disk_space > 0) size = std::min(size, static_cast<std::size_t>(faults_.disk_space));
    const ssize_t written = FileCalls::pwrite(fd, buffer, size, offset);
    if (written > 0 && faults_.disk_space > 0) faults_.disk_space -= static_cast<int>(written);
    return written;
  }
  int fsync(int fd) override {
    if (faults_.fsync_error) return fail(faults_.fsync_error);
    return FileCalls::fsync(fd);
  }
  int close(int fd) override {
    FileCalls::close(fd);
    return faults_.close_error ? fail(faults_.close_error) : 0;
  }

 private:
  static int fail(int error) {
    errno = error;
    return -1;
  }

  Faults faults_;
};

}  // namespace orbilan
