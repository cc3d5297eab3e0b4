#pragma once
// Score files for the tests: records by name and points, a file's bytes, and
// a file written as it stands in a single write.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "scores/score_file.h"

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

// Other limits for the score file while this lives.
class ScopedScoreFileLimits {
 public:
  explicit ScopedScoreFileLimits(const ScoreFileLimits& limits) : saved_(score_file_limits()) {
    score_file_limits() = limits;
  }
  ~ScopedScoreFileLimits() { score_file_limits() = saved_; }
  ScopedScoreFileLimits(const ScopedScoreFileLimits&) = delete;
  ScopedScoreFileLimits& operator=(const ScopedScoreFileLimits&) = delete;

 private:
  ScoreFileLimits saved_;
};

// Puts something that is no regular file under the name "score.dat": "fifo",
// "socket", "folder", or a symbolic link to any other path given.
void make_odd_score_file(const QString& what);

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
