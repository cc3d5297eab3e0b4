/*
 * Builds the score files the tests need and clears them away again. Records become bytes through
 * encode_record, and the files are made under a relative name, so the working directory decides
 * which file is meant. TroubledScoreFile combines the other helpers in its constructor and clears
 * up in its destructor. A helper that cannot prepare its file ends the program with qFatal, while
 * a case that the user's rights rule out sets a skip reason.
 */
#include "tests/support/score_files.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace orbilan {

ScoreRecord score_record(const std::string& name, int score, int minutes, int seconds) {
  return {to_record_name(name), static_cast<std::int16_t>(score),
          static_cast<std::int16_t>(minutes), static_cast<std::int16_t>(seconds)};
}

QByteArray bytes_of(const ScoreRecord& record) {
  const std::string bytes = encode_record(record);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray bytes_of(const std::vector<ScoreRecord>& records) {
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(records.size()) * record_size);
  for (const ScoreRecord& record : records) bytes += bytes_of(record);
  return bytes;
}

QByteArray score_file_bytes() {
  QFile file(score_file_name);
  // A file that cannot be opened gives the same empty result as an empty one.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void write_score_file(const QByteArray& bytes) {
  QFile file(score_file_name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    qFatal("could not prepare the score file");
}

void make_odd_score_file(const QString& what) {
  bool made = false;
  if (what == "fifo") {
    made = ::mkfifo(score_file_name, 0644) == 0;
  } else if (what == "socket") {
    // A socket bound to the name stays in the folder after its close.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, score_file_name);
    made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
  } else if (what == "folder") {
    made = QDir().mkdir(score_file_name);
  } else {
    made = QFile::link(what, score_file_name);
  }
  if (!made) qFatal("could not put %s under the score file's name", qPrintable(what));
}

void remove_score_file() {
  // A link goes, never what it points to.
  if (!QFileInfo(score_file_name).isSymLink()) QDir(score_file_name).removeRecursively();
  // A folder is gone by now; this takes a file, a link, a FIFO or a socket.
  QFile::remove(score_file_name);
}

OtherGame::OtherGame(short lock_type) {
  fd_ = ::open(score_file_name, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // The empty braces zero the other fields: start 0 with length 0 covers the whole file however
  // far it grows, and an open file description lock requires l_pid to be 0.
  struct flock range {};
  range.l_type = lock_type;
  range.l_whence = SEEK_SET;
  // This call does not wait, so a conflicting lock held elsewhere ends the program at once.
  if (fd_ < 0 || ::fcntl(fd_, F_OFD_SETLK, &range) != 0) qFatal("the other game has no lock");
  // Rounded down to a whole record: at 26 bytes each, a file of 60 bytes gives 52, and a write
  // then starts over the partial record.
  end_ = ::lseek(fd_, 0, SEEK_END) / record_size * record_size;
}

// The end found at the start does not move, so 0 to 10 and then 10 to 26 fill one and the same
// record.
void OtherGame::write(const ScoreRecord& record, int from, int to) {
  const QByteArray bytes = bytes_of(record).mid(from, to - from);
  if (::pwrite(fd_, bytes.data(), bytes.size(), end_ + from) != bytes.size())
    qFatal("the other game could not write");
}

void OtherGame::release() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second call do nothing, as the destructor calls this again after an explicit release.
  fd_ = -1;
}

namespace {

std::vector<ScoreRecord> games_with_points(int count) {
  std::vector<ScoreRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  // Scores rise by 10, so 3,000 games reach 30,000, which fits the 16 bits of a score; 3,277 games
  // would not.
  for (int k = 1; k <= count; ++k)
    records.push_back(score_record(std::string("P").append(std::to_string(k)), 10 * k));
  return records;
}

void write_file(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    qFatal("could not write %s", qPrintable(path));
}

}  // namespace

TroubledScoreFile::TroubledScoreFile(const QString& what) : home_(QDir::currentPath()) {
  const QByteArray three = bytes_of(games_with_points(3));
  const bool root = ::geteuid() == 0;
  if (what == "locked") {
    write_score_file(three);
    // Comes after the records are written, because it notes the end of the file when it is made.
    holder_ = std::make_unique<OtherGame>(F_WRLCK);
  } else if (what == "mode 0000" || what == "mode 0200") {
    if (root) skip_reason_ = "root reads a file whatever its mode; run the tests as another user";
    // Written before the mode changes, since mode 0000 would refuse an ordinary user's open.
    write_score_file(three);
    ::chmod(score_file_name, what == "mode 0000" ? 0000 : 0200);
  } else if (what == "folder" || what == "FIFO" || what == "socket") {
    make_odd_score_file(what.toLower());
  } else if (what == "device") {
    make_odd_score_file("/dev/null");
  } else if (what == "working folder removed") {
    const QString folder = "removed-folder";
    QDir().mkdir(folder);
    QDir::setCurrent(folder);
    write_score_file(three);
    // The file and its folder go; the game is still in it.
    QFile::remove(score_file_name);
    // Goes through home_, as the relative folder name would now be looked up inside the folder
    // itself.
    QDir(home_).rmdir(folder);
  } else if (what == "read error at once") {
    write_score_file(three);
    disk_.faults().read_error = EIO;
  } else if (what == "read error at a later block") {
    write_score_file(bytes_of(games_with_points(3000)));
    disk_.faults() = Faults{.read_error = EIO, .good_reads = 2};
  } else if (what == "link of another user" || what == "link to another user's file") {
    target_ = "kept-elsewhere.dat";
    write_file(target_, three);
    make_odd_score_file(target_);
    const bool link_given = what == "link of another user";
    // lchown changes the owner of the link itself, while chown follows a path to the file behind
    // it.
    const int given = link_given ? ::lchown(score_file_name, another_user, another_user)
                                 : ::chown(qPrintable(target_), another_user, another_user);
    if (given != 0) skip_reason_ = "only root can give a file to another user";
  } else {
    qFatal("no score file of the kind %s", qPrintable(what));
  }
}

TroubledScoreFile::~TroubledScoreFile() {
  holder_.reset();
  // The return comes before the removals, which use relative names.
  QDir::setCurrent(home_);
  // chmod follows a link, so links are left out: the "device" case would otherwise reach
  // /dev/null.
  if (QFileInfo::exists(score_file_name) && !QFileInfo(score_file_name).isSymLink())
    ::chmod(score_file_name, 0644);
  remove_score_file();
  if (!target_.isEmpty()) QFile::remove(target_);
}

QByteArray TroubledScoreFile::target_bytes() const {
  // A FIFO or a device is not read: it would block, or give bytes without end.
  QFile file(target_.isEmpty() ? QString(score_file_name) : target_);
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace orbilan
