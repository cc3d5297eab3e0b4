// "score.dat" on a disk that breaks: writes that stop half-way, a full disk, a
// disk that will not confirm, reads that fail between two operations. Nothing
// crashes, no record is claimed saved that is not on the disk, and once the
// disk works again the next append repairs what a broken write left behind.
// And "score.dat" shared with another game: whoever holds the lock goes
// first, and the other finds the end after it.

#include <fcntl.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>

#include "scores/score_file.h"
#include "tests/support/core_game.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/score_files.h"
#include "tests/support/score_reference.h"

using namespace orbilan;

namespace {

// Another game on the same file, in the middle of its own operation: it has
// the file open with its own open file description and holds its lock, so it
// keeps this process's operations waiting just as another process would. An
// append of its own has found the end already.
class OtherGame {
 public:
  explicit OtherGame(short lock_type) {
    fd_ = ::open(score_file_name, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct flock range {};
    range.l_type = lock_type;
    range.l_whence = SEEK_SET;
    if (fd_ < 0 || ::fcntl(fd_, F_OFD_SETLK, &range) != 0) qFatal("the other game has no lock");
    end_ = ::lseek(fd_, 0, SEEK_END) / record_size * record_size;
  }
  ~OtherGame() { release(); }
  OtherGame(const OtherGame&) = delete;
  OtherGame& operator=(const OtherGame&) = delete;

  // Writes bytes `from` to `to` of its record where it found the end.
  void write(const ScoreRecord& record, int from, int to) {
    const QByteArray bytes = bytes_of(record).mid(from, to - from);
    if (::pwrite(fd_, bytes.data(), bytes.size(), end_ + from) != bytes.size())
      qFatal("the other game could not write");
  }
  // Closing the file lets the lock go.
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  bool holds_lock() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  off_t end_ = 0;
};

// The real disk, counting how often the lock was refused. At the first
// refusal the other game finishes its turn, as it would while this one waits.
class TakingTurns final : public FileCalls {
 public:
  explicit TakingTurns(std::function<void()> other_turn) : other_turn_(std::move(other_turn)) {}

  int fcntl(int fd, int command, struct flock* lock) override {
    const int result = FileCalls::fcntl(fd, command, lock);
    const int error = errno;
    if (result != 0 && (error == EAGAIN || error == EACCES)) {
      ++refusals;
      finish_other_turn();
    }
    errno = error;
    return result;
  }
  // The other game's turn ends by now, if it has not yet.
  void finish_other_turn() {
    if (other_turn_) std::exchange(other_turn_, nullptr)();
  }

  int refusals = 0;

 private:
  std::function<void()> other_turn_;
};

const std::vector<ScoreRecord> three = {score_record("Ann", 120, 3, 7), score_record("Bob", 50),
                                        score_record("Cy", 300, 12, 30)};
const QByteArray three_records = bytes_of(three);
const ScoreRecord added = score_record("Dee", 70, 1, 5);
const ScoreRecord next = score_record("Eve", 90, 2, 0);
const ScoreRecord theirs = score_record("Fay", 310, 9, 9);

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
  void the_end_from_the_size_is_where_reading_stops_data();
  void the_end_from_the_size_is_where_reading_stops();
  void the_first_record_syncs_the_folder_data();
  void the_first_record_syncs_the_folder();
  void an_append_waits_for_the_game_that_holds_the_lock_data();
  void an_append_waits_for_the_game_that_holds_the_lock();
  void a_reading_waits_for_the_append_that_holds_the_lock();
  void who_waits_for_whom_data();
  void who_waits_for_whom();
  void a_lock_never_released_fails_after_the_wait_data();
  void a_lock_never_released_fails_after_the_wait();
  void end_game_with_a_lock_never_released_says_error();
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
  // Where the system has no locks for the file, it is used as it always was.
  QTest::newRow("no locks on this file system")
      << three_records << Faults{.lock_error = ENOLCK} << true << record_size;
  QTest::newRow("no open-file-description locks in this kernel")
      << three_records + fragment << Faults{.lock_error = EINVAL} << true << record_size;
  QTest::newRow("the lock refused for good")
      << three_records << Faults{.lock_error = EBADF} << false << 0;
  QTest::newRow("the file cannot be examined")
      << three_records << Faults{.fstat_error = EIO} << false << 0;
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
  }
  {
    // Where the end is unknown (no size, no reading) nothing is written,
    // lest a record be overwritten.
    Faults blind = faults;
    blind.size_unknown = true;
    FaultyDisk disk(blind);
    ScopedFileCalls on_faulty_disk(disk);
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
  core.boxes.answers = {"Dee", "Eve"};
  core.game().score = 70;
  {
    FaultyDisk disk(Faults{.disk_space = 10});
    ScopedFileCalls on_faulty_disk(disk);
    core.game().Command2_Click();
  }
  QCOMPARE(core.boxes.shown, (std::vector<std::string>{name_box, error_box}));
  QCOMPARE(score_file_bytes(), three_records + bytes_of(score_record("Dee", 70)).left(10));
  QCOMPARE(core.opener.opened, std::vector<Form>{Form::Scores});

  // The next game's save replaces the fragment and says nothing.
  core.game().Command2_Click();
  QCOMPARE(core.boxes.shown, (std::vector<std::string>{name_box, error_box, name_box}));
  QCOMPARE(score_file_bytes(), three_records + bytes_of(score_record("Eve", 0)));
}

void ScoreFaults::the_end_from_the_size_is_where_reading_stops_data() {
  QTest::addColumn<QByteArray>("before");
  std::vector<ScoreRecord> blocks;  // more than the 1,024 records of one read
  blocks.reserve(2048);
  for (int k = 0; k < 2048; ++k)
    blocks.push_back(score_record(std::string("P").append(std::to_string(k)), k));
  QTest::newRow("missing file") << QByteArray();
  QTest::newRow("empty file") << QByteArray("");
  QTest::newRow("a fragment alone") << QByteArray(25, 'x');
  QTest::newRow("a byte alone") << QByteArray(1, 'x');
  QTest::newRow("3 records") << three_records;
  QTest::newRow("3 records and a 10-byte fragment") << three_records + QByteArray(10, 'x');
  QTest::newRow("2 blocks of records exactly") << bytes_of(blocks);
  QTest::newRow("2 blocks of records and a byte") << bytes_of(blocks) + QByteArray(1, 'y');
  QTest::newRow("a block and a fragment")
      << bytes_of(std::vector<ScoreRecord>(blocks.begin(), blocks.begin() + 1024)) +
             QByteArray(25, 'z');
}

void ScoreFaults::the_end_from_the_size_is_where_reading_stops() {
  QFETCH(QByteArray, before);
  const QByteArray expected = before.left(whole_part(before)) + bytes_of(added);
  // Each way from the same file: the size, and (where the size says
  // nothing) reading record by record.
  for (const bool size_unknown : {false, true}) {
    remove_score_file();
    if (!before.isNull()) write_score_file(before);
    FaultyDisk disk(Faults{.size_unknown = size_unknown});
    ScopedFileCalls on_disk(disk);
    // A reading takes the whole records, the same each way.
    std::vector<ScoreRecord> table;
    const ScoreReading reading = read_scores(table);
    QVERIFY(reading.complete);
    const auto read = static_cast<std::ptrdiff_t>(reading.count) - 2;
    QCOMPARE(bytes_of(std::vector<ScoreRecord>(table.begin() + 1, table.begin() + 1 + read)),
             before.left(whole_part(before)));
    QVERIFY(append_score(added));
    QCOMPARE(score_file_bytes(), expected);
  }
}

void ScoreFaults::the_first_record_syncs_the_folder_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<Faults>("faults");
  QTest::addColumn<bool>("saved");
  QTest::addColumn<std::vector<std::string>>("calls");
  const std::vector<std::string> synced = {"open file",    "fsync file",   "open folder",
                                           "fsync folder", "close folder", "close file"};
  const std::vector<std::string> not_synced = {"open file", "fsync file", "close file"};
  // The name is on the disk only once the folder is; the folder after the
  // record, so that the name never stands for an empty file.
  QTest::newRow("the append makes the file") << QByteArray() << Faults{} << true << synced;
  QTest::newRow("a reading made it, empty") << QByteArray("") << Faults{} << true << synced;
  QTest::newRow("a fragment alone") << QByteArray(10, 'x') << Faults{} << true << synced;
  QTest::newRow("later records") << three_records << Faults{} << true << not_synced;
  QTest::newRow("the folder's sync fails")
      << QByteArray() << Faults{.folder_fsync_error = EIO} << false << synced;
  QTest::newRow("a file system that syncs no folders")
      << QByteArray() << Faults{.folder_fsync_error = EINVAL} << true << synced;
  QTest::newRow("a folder that cannot be read")
      << QByteArray() << Faults{.folder_open_error = EACCES} << true
      << std::vector<std::string>{"open file", "fsync file", "open folder", "close file"};
}

void ScoreFaults::the_first_record_syncs_the_folder() {
  QFETCH(QByteArray, before);
  QFETCH(Faults, faults);
  QFETCH(bool, saved);
  QFETCH(std::vector<std::string>, calls);
  if (!before.isNull()) write_score_file(before);
  FaultyDisk disk(faults);
  {
    ScopedFileCalls on_disk(disk);
    QCOMPARE(append_score(added), saved);
  }
  QCOMPARE(disk.calls, calls);
  QCOMPARE(score_file_bytes(), before.left(whole_part(before)) + bytes_of(added));
}

void ScoreFaults::an_append_waits_for_the_game_that_holds_the_lock_data() {
  QTest::addColumn<int>("their_bytes");  // what the other game writes before it lets go
  QTest::addColumn<QByteArray>("after");
  QTest::newRow("the other game saves first")
      << record_size << three_records + bytes_of(theirs) + bytes_of(added);
  // Killed half-way through its write: its fragment is written over.
  QTest::newRow("the other game dies half-way") << 10 << three_records + bytes_of(added);
}

void ScoreFaults::an_append_waits_for_the_game_that_holds_the_lock() {
  QFETCH(int, their_bytes);
  QFETCH(QByteArray, after);
  write_score_file(three_records);
  // Both found the end after the third record; the other game has the lock.
  OtherGame other(F_WRLCK);
  TakingTurns turns([&] {
    other.write(theirs, 0, their_bytes);
    other.release();
  });
  {
    ScopedFileCalls taking_turns(turns);
    QVERIFY(append_score(added));
  }
  QVERIFY(turns.refusals > 0);
  turns.finish_other_turn();
  QCOMPARE(score_file_bytes(), after);
}

void ScoreFaults::a_reading_waits_for_the_append_that_holds_the_lock() {
  write_score_file(three_records);
  // The other game is in the middle of its record.
  OtherGame other(F_WRLCK);
  other.write(theirs, 0, 10);
  TakingTurns turns([&] {
    other.write(theirs, 10, record_size);
    other.release();
  });
  std::vector<ScoreRecord> table;
  ScoreReading reading;
  {
    ScopedFileCalls taking_turns(turns);
    reading = read_scores(table);
  }
  turns.finish_other_turn();
  QVERIFY(turns.refusals > 0);
  QVERIFY(reading.complete);
  QCOMPARE(reading.count, std::int64_t{6});
  QCOMPARE(table[4], theirs);
}

void ScoreFaults::who_waits_for_whom_data() {
  QTest::addColumn<int>("their_lock");
  QTest::addColumn<bool>("appending");
  QTest::addColumn<bool>("waits");
  QTest::newRow("a reading beside a reading") << int{F_RDLCK} << false << false;
  QTest::newRow("an append after a reading") << int{F_RDLCK} << true << true;
  QTest::newRow("a reading after an append") << int{F_WRLCK} << false << true;
  QTest::newRow("an append after an append") << int{F_WRLCK} << true << true;
}

void ScoreFaults::who_waits_for_whom() {
  QFETCH(int, their_lock);
  QFETCH(bool, appending);
  QFETCH(bool, waits);
  write_score_file(three_records);
  OtherGame other(static_cast<short>(their_lock));
  TakingTurns turns([&] { other.release(); });
  {
    ScopedFileCalls taking_turns(turns);
    if (appending) {
      QVERIFY(append_score(added));
    } else {
      std::vector<ScoreRecord> table;
      QCOMPARE(read_scores(table).count, std::int64_t{5});
    }
  }
  QCOMPARE(turns.refusals > 0, waits);
  // A reading beside a reading: the other game still holds its lock.
  QCOMPARE(other.holds_lock(), !waits);
}

void ScoreFaults::a_lock_never_released_fails_after_the_wait_data() {
  QTest::addColumn<bool>("appending");
  QTest::newRow("append") << true;
  QTest::newRow("reading") << false;
}

void ScoreFaults::a_lock_never_released_fails_after_the_wait() {
  QFETCH(bool, appending);
  write_score_file(three_records);
  const ScopedScoreFileLimits short_wait({.lock_wait = std::chrono::milliseconds(200)});
  OtherGame hung(F_WRLCK);
  const auto start = std::chrono::steady_clock::now();
  if (appending) {
    QVERIFY(!append_score(added));
  } else {
    std::vector<ScoreRecord> table;
    const ScoreReading reading = read_scores(table);
    QVERIFY(!reading.complete);
    QCOMPARE(reading.count, std::int64_t{2});
  }
  QVERIFY(std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(200));
  QCOMPARE(score_file_bytes(), three_records);
  hung.release();
  QVERIFY(append_score(added));
}

void ScoreFaults::end_game_with_a_lock_never_released_says_error() {
  write_score_file(three_records);
  const ScopedScoreFileLimits short_wait({.lock_wait = std::chrono::milliseconds(200)});
  OtherGame hung(F_WRLCK);
  CoreGame core;
  core.boxes.answers = {"Dee"};
  core.game().score = 70;
  core.game().Command2_Click();
  QCOMPARE(core.boxes.shown, (std::vector<std::string>{name_box, error_box}));
  QCOMPARE(score_file_bytes(), three_records);
  // The game is still over, and the Scores window is opened.
  QCOMPARE(core.game().score, 0);
  QVERIFY(!core.game().Timer1.Enabled);
  QCOMPARE(core.opener.opened, std::vector<Form>{Form::Scores});
}

QTEST_GUILESS_MAIN(ScoreFaults)
#include "test_score_faults.moc"
