#pragma once
// A disk that breaks on demand, behind the score file's seam: the real
// disk, but for the faults it is told of. The one stand-in for the system's
// calls that tests, benchmarks and fuzz targets use.

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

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
  int lock_error = 0;  // every lock command fails so
  int fstat_error = 0;
  bool size_unknown = false;   // the file reports 0 bytes, as some file systems' files do
  int folder_open_error = 0;   // opening the working folder to sync it
  int folder_fsync_error = 0;  // syncing it
  // Every lock is had at once and locks nothing, as before the game took
  // turns with other copies.
  bool locks_lock_nothing = false;
  // fsync confirms without waiting for the disk, where what the disk keeps
  // is not what is looked at and the wait would slow a run a hundredfold.
  bool unsynced = false;
};

// The real disk, but for the faults it is told of. Relative names are taken
// from the working directory, or from the folder `folder` (an open
// descriptor of it) stands for.
class FaultyDisk final : public FileCalls {
 public:
  explicit FaultyDisk(const Faults& faults = {}, int folder = AT_FDCWD)
      : faults_(faults), folder_(folder) {}

  // Faults may change between two operations.
  Faults& faults() { return faults_; }

  int open(const char* path, int flags, mode_t mode) override {
    const bool folder = std::string(path) == ".";
    calls.push_back(folder ? "open folder" : "open file");
    if (folder && faults_.folder_open_error) return fail(faults_.folder_open_error);
    if (!folder && faults_.open_error) return fail(faults_.open_error);
    const int fd = ::openat(folder_, path, flags, mode);
    if (folder) folder_fd_ = fd;
    return fd;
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
    const bool folder = fd == folder_fd_;
    calls.push_back(folder ? "fsync folder" : "fsync file");
    if (folder && faults_.folder_fsync_error) return fail(faults_.folder_fsync_error);
    if (!folder && faults_.fsync_error) return fail(faults_.fsync_error);
    return faults_.unsynced ? 0 : FileCalls::fsync(fd);
  }
  int close(int fd) override {
    calls.push_back(fd == folder_fd_ ? "close folder" : "close file");
    if (fd == folder_fd_) folder_fd_ = -1;
    FileCalls::close(fd);
    return faults_.close_error ? fail(faults_.close_error) : 0;
  }
  int fcntl(int fd, int command, struct flock* lock) override {
    if (faults_.lock_error) return fail(faults_.lock_error);
    if (faults_.locks_lock_nothing) return 0;
    return FileCalls::fcntl(fd, command, lock);
  }
  int fstat(int fd, struct stat* status) override {
    if (faults_.fstat_error) return fail(faults_.fstat_error);
    const int result = FileCalls::fstat(fd, status);
    if (faults_.size_unknown && S_ISREG(status->st_mode)) status->st_size = 0;
    return result;
  }

  // The opens, fsyncs and closes, in order, each of the file or the folder.
  std::vector<std::string> calls;

 private:
  static int fail(int error) {
    errno = error;
    return -1;
  }

  Faults faults_;
  int folder_;
  int folder_fd_ = -1;
};

}  // namespace orbilan
