#pragma once
// Score files for the tests: records by name and points, a file's bytes, a
// file written as it stands in a single write, another copy of the game that
// holds the lock, and the files that are there but cannot be read whole.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "board/null_front_end.h"
#include "scores/score_file.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/score_file_with.h"

namespace orbilan {

ScoreRecord score_record(const std::string& name, int score, int minutes = 0, int seconds = 0);
QByteArray bytes_of(const ScoreRecord& record);
QByteArray bytes_of(const std::vector<ScoreRecord>& records);

// "score.dat" in the working directory: its bytes (empty when it is missing),
// and replacing it by these bytes.
QByteArray score_file_bytes();
void write_score_file(const QByteArray& bytes);
// Removes it, whatever stands under its name (a test may put a folder there).
void remove_score_file();

// Puts something that is no regular file under the name "score.dat": "fifo",
// "socket", "folder", or a symbolic link to any other path given.
void make_odd_score_file(const QString& what);

// Another copy of the game on the same file, in the middle of its own
// operation: it has the file open with its own open file description and
// holds its lock, so it keeps this process's operations waiting just as
// another process would. An append of its own has found the end already.
class OtherGame {
 public:
  explicit OtherGame(short lock_type);
  ~OtherGame() { release(); }
  OtherGame(const OtherGame&) = delete;
  OtherGame& operator=(const OtherGame&) = delete;

  // Writes bytes `from` to `to` of its record where it found the end.
  void write(const ScoreRecord& record, int from, int to);
  // Closing the file lets the lock go.
  void release();
  bool holds_lock() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  off_t end_ = 0;
};

// A user id that is not the player's, for files given away with (l)chown.
inline constexpr uid_t another_user = 54321;

// "score.dat" there, but in one of the ways that a reading cannot take it
// whole, for as long as this lives; read it through disk(). The cases, with
// the records they hold (games with 10 points and more):
//   "locked"                       3, another copy holds the lock for good
//   "mode 0000", "mode 0200"       3, the player may not read them
//   "folder", "FIFO", "socket"     nothing of the kind is read
//   "device"                       a link to /dev/null
//   "working folder removed"       3, in a working folder since removed
//   "read error at once"           3, every read fails
//   "read error at a later block"  3,000, reads fail after the first two blocks
//   "link of another user"         a link another user owns, to 3
//   "link to another user's file"  the player's link, to 3 of another user's
class TroubledScoreFile {
 public:
  explicit TroubledScoreFile(const QString& what);
  ~TroubledScoreFile();
  TroubledScoreFile(const TroubledScoreFile&) = delete;
  TroubledScoreFile& operator=(const TroubledScoreFile&) = delete;

  // Why the case cannot be made here (root reads any mode, only root gives
  // files away), or empty.
  const QString& skip_reason() const { return skip_reason_; }
  FaultyDisk& disk() { return disk_; }
  // The bytes of the file the name leads to, to see that they stayed.
  QByteArray target_bytes() const;

 private:
  QString skip_reason_;
  QString home_;
  QString target_;
  FaultyDisk disk_;
  std::unique_ptr<OtherGame> holder_;
};

// A fresh folder as the working directory while this lives.
class WorkingDirectory {
 public:
  WorkingDirectory() : home_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
  ~WorkingDirectory() { QDir::setCurrent(home_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;
  QString path() const { return folder_.path(); }

 private:
  QString home_;
  QTemporaryDir folder_;
};

// The boxes End Game shows, as ScriptedBoxes records them: the name box,
// and the box that says the score was not saved.
inline const std::string name_box = "InputBox|Enter your name:||";
inline const std::string error_box =
    "MsgBox|Your score could not be saved in \"score.dat\".|16|ERROR!";

}  // namespace orbilan
