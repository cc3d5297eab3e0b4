#include "tests/support/score_files.h"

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
  QFile::remove(score_file_name);
}

}  // namespace orbilan
