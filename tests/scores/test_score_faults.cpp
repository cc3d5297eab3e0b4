// "score.dat" on a disk that breaks: writes that stop half-way, a full disk, a
// disk that will not confirm, reads that fail between two operations. Nothing
// crashes, no record is claimed saved that is not on the disk, and once the
// disk works again the next append repairs what a broken write left behind.

#include <QTest>
#include <algorithm>
#include <cerrno>

#include "scores/score_file.h"
#include "tests/support/core_game.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/score_files.h"

using namespace orbilan;

namespace {

const std::vector<ScoreRecord> three = {score_record("Ann", 120, 3, 7), score_record("Bob", 50),
                                        score_record("Cy", 300, 12, 30)};
const QByteArray three_records = bytes_of(three);
const ScoreRecord added = score_record("Dee", 70, 1, 5);
const ScoreRecord next = score_record("Eve", 90, 2, 0);

qsizetype whole_part(const QByteArray& bytes) { return bytes.size() / record_size * record_size; }

// The first records of the file are `records`, read in full.
void verify_file_begins_with(const std::vector<ScoreRecord>& records) {
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(table);
  QVERIFY(reading.complete);
  QVERIFY(reading.count >= static_cast<std::int64_t>(records.size()) + 2);
  QCOMPARE(std::vector<ScoreRecord>(table.begin() + 1, table.begin() + 1 + records.size()),
           records);
}

}  // namespace

Q_DECLARE_METATYPE(Faults)

class ScoreFaults : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void append_on_a_failing_disk_data();
  void append_on_a_failing_disk();
  void a_file_that_becomes_unreadable_data();
  void a_file_that_becomes_unreadable();
  void end_game_on_a_full_disk_claims_nothing();
};

void ScoreFaults::init() { remove_score_file(); }

void ScoreFaults::cleanup() { remove_score_file(); }

void ScoreFaults::append_on_a_failing_disk_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<Faults>("faults");
  QTest::addColumn<bool>("saved");
  QTest::addColumn<int>("bytes_written");  // of the record, from the end of the whole records

  const QByteArray fragment(20, 'x');
  QTest::newRow("write fails half-way")
      << three_records << Faults{.disk_space = 10, .full_error = EIO} << false << 10;
  QTest::newRow("write fails half-way over a longer fragment")
      << three_records + fragment << Faults{.disk_space = 10, .full_error = EIO} << false << 10;
  QTest::newRow("disk full from the first write")
      << three_records + fragment << Faults{.disk_space = 0} << false << 0;
  QTest::newRow("new file on a full disk") << QByteArray() << Faults{.disk_space = 0} << false << 0;
  QTest::newRow("short writes, then full")
      << three_records << Faults{.disk_space = 20, .largest_write = 10} << false << 20;
  QTest::newRow("short writes that finish")
      << three_records + fragment << Faults{.largest_write = 7} << true << record_size;
  QTest::newRow("interrupted writes are retried")
      << three_records << Faults{.interrupted_writes = 2} << true << record_size;
  // The bytes may be in the file, but the disk would not promise to keep them.
  QTest::newRow("fsync fails") << three_records << Faults{.fsync_error = EIO} << false
                               << record_size;
  // fsync has confirmed the record before the close.
  QTest::newRow("close fails after fsync")
      << three_records << Faults{.close_error = EIO} << true << record_size;
  QTest::newRow("open fails") << three_records + fragment << Faults{.open_error = EIO} << false
                              << 0;
}

void ScoreFaults::append_on_a_failing_disk() {
  QFETCH(QByteArray, before);
  QFETCH(Faults, faults);
  QFETCH(bool, saved);
  QFETCH(int, bytes_written);
  if (!before.isNull()) write_score_file(before);
  const qsizetype end = whole_part(before);
  {
    FaultyDisk disk(faults);
    ScopedFileCalls on_faulty_disk(disk);
    QCOMPARE(append_score(added), saved);
  }
  const QByteArray after = score_file_bytes();
  QCOMPARE(after, before.left(end) + bytes_of(added).left(bytes_written) +
                      before.mid(end + bytes_written));
  if (saved) QCOMPARE(after.mid(end, record_size), bytes_of(added));

  // The disk works again: the next record follows the last whole one, over
  // any fragment, and the earlier records are untouched.
  QVERIFY(append_score(next));
  const QByteArray repaired = score_file_bytes();
  QCOMPARE(repaired, after.left(whole_part(after)) + bytes_of(next));
  verify_file_begins_with(
      std::vector<ScoreRecord>(three.begin(), three.begin() + end / record_size));
}

void ScoreFaults::a_file_that_becomes_unreadable_data() {
  QTest::addColumn<std::vector<ScoreRecord>>("records");
  QTest::addColumn<Faults>("faults");
  QTest::addColumn<int>("readable");  // records read before the fault

  // More records than one read brings in.
  std::vector<ScoreRecord> many;
  many.reserve(1100);
  for (int k = 0; k < 1100; ++k)
    many.push_back(score_record(std::string("P").append(std::to_string(k)), k));
  QTest::newRow("reads fail") << three << Faults{.read_error = EIO} << 0;
  QTest::newRow("reads fail after the first")
      << many << Faults{.read_error = EIO, .good_reads = 1} << 1024;
  QTest::newRow("open fails") << three << Faults{.open_error = EIO} << 0;
  QTest::newRow("too many files open") << three << Faults{.open_error = EMFILE} << 0;
}

void ScoreFaults::a_file_that_becomes_unreadable() {
  QFETCH(std::vector<ScoreRecord>, records);
  QFETCH(Faults, faults);
  QFETCH(int, readable);
  write_score_file(bytes_of(records));
  verify_file_begins_with(records);
  {
    FaultyDisk disk(faults);
    ScopedFileCalls on_faulty_disk(disk);
    std::vector<ScoreRecord> table;
    const ScoreReading reading = read_scores(table);
    QVERIFY(!reading.complete);
    QCOMPARE(reading.count, std::int64_t{readable} + 2);
    QCOMPARE(table.size(), static_cast<std::size_t>(readable) + 3);
    QCOMPARE(std::vector<ScoreRecord>(table.begin() + 1, table.begin() + 1 + readable),
             std::vector<ScoreRecord>(records.begin(), records.begin() + readable));
    QCOMPARE(table.back(), ScoreRecord{});
    // Where the end is unknown nothing is written, lest a record be overwritten.
    QVERIFY(!append_score(added));
  }
  QCOMPARE(score_file_bytes(), bytes_of(records));

  QVERIFY(append_score(added));
  records.push_back(added);
  verify_file_begins_with(records);
  QCOMPARE(score_file_bytes(), bytes_of(records));
}

// End Game's handler on a full disk (the Scores window that then lists the
// whole records only: tests/scores/qt/test_end_game.cpp).
void ScoreFaults::end_game_on_a_full_disk_claims_nothing() {
  write_score_file(three_records);
  CoreGame core;
  core.dialogs.answers = {"Dee", "Eve"};
  core.game().score = 70;
  {
    FaultyDisk disk(Faults{.disk_space = 10});
    ScopedFileCalls on_faulty_disk(disk);
    core.game().Command2_Click();
  }
  QCOMPARE(core.dialogs.shown, (std::vector<std::string>{name_box, error_box}));
  QCOMPARE(score_file_bytes(), three_records + bytes_of(score_record("Dee", 70)).left(10));
  QCOMPARE(core.opener.opened, std::vector<Form>{Form::Scores});

  // The next game's save replaces the fragment and says nothing.
  core.game().Command2_Click();
  QCOMPARE(core.dialogs.shown, (std::vector<std::string>{name_box, error_box, name_box}));
  QCOMPARE(score_file_bytes(), three_records + bytes_of(score_record("Eve", 0)));
}

QTEST_GUILESS_MAIN(ScoreFaults)
#include "test_score_faults.moc"
