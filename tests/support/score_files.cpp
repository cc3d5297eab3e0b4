#include "tests/support/score_files.h"

#include <QDir>
#include <QFile>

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

void remove_score_file() {
  QDir(score_file_name).removeRecursively();
  QFile::remove(score_file_name);
}

}  // namespace orbilan
