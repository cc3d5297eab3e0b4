// "score.dat" on a disk that breaks: writes that stop half-way, a full disk, a
// disk that will not confirm, reads that fail between two operations, a
// file-size limit. Nothing crashes, no record is claimed saved that is not on
// the disk, and once the disk works again the next append repairs what a
// broken write left behind. "score.dat" shared with another game: whoever
// holds the lock goes first, and the other finds the end after it. A file
// that is there but cannot be read whole is listed as far as it was read, and
// the list says so. And links that are not the player's lead nowhere.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>

#include "board/null_front_end.h"
#include "scores/score_file.h"
#include "scores/scores_form.h"
#include "tests/support/core_game.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/score_files.h"
#include "tests/support/score_reference.h"

using namespace orbilan;

namespace {

const std::vector<ScoreRecord> three = {score_record("Ann", 120, 3, 7), score_record("Bob", 50),
                                        score_record("Cy", 300, 12, 30)};
const QByteArray three_records = bytes_of(three);
const ScoreRecord added = score_record("Dee", 70, 1, 5);
const ScoreRecord next = score_record("Eve", 90, 2, 0);
const ScoreRecord theirs = score_record("Fay", 310, 9, 9);

qsizetype whole_part(const QByteArray& bytes) { return bytes.size() / record_size * record_size; }

// The first records of the file are `records`, read in full.
void verify_file_begins_with(const std::vector<ScoreRecord>& records) {
  TestScoreFile score;
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(score.file, table);
  QVERIFY(reading.complete());
  QVERIFY(reading.count >= static_cast<std::int64_t>(records.size()) + 2);
  QCOMPARE(std::vector<ScoreRecord>(table.begin() + 1, table.begin() + 1 + records.size()),
           records);
}

}  // namespace

Q_DECLARE_METATYPE(Faults)
Q_DECLARE_METATYPE(ScoreFileTrouble)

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
  void a_lock_of_another_open_file_description_data();
  void a_lock_of_another_open_file_description();
  void an_append_behind_the_other_games_record_data();
  void an_append_behind_the_other_games_record();
  void a_reading_waits_for_the_append_that_holds_the_lock();
  void end_game_with_a_lock_never_released_says_error();
  void no_second_wait_begins_during_a_wait();
  void a_file_there_but_not_read_whole_data();
  void a_file_there_but_not_read_whole();
  void a_link_that_is_not_the_players_is_left_alone_data();
  void a_link_that_is_not_the_players_is_left_alone();
  void a_link_that_leads_nowhere_data();
  void a_link_that_leads_nowhere();
  void a_write_past_the_file_size_limit_is_a_failed_save();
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
    TestScoreFile on_faulty_disk(&disk);
    QCOMPARE(on_faulty_disk.file.append(added), saved);
  }
  const QByteArray after = score_file_bytes();
  QCOMPARE(after, before.left(end) + bytes_of(added).left(bytes_written) +
                      before.mid(end + bytes_written));
  if (saved) QCOMPARE(after.mid(end, record_size), bytes_of(added));

  // The disk works again: the next record follows the last whole one, over
  // any fragment, and the earlier records are untouched.
  TestScoreFile on_disk;
  QVERIFY(on_disk.file.append(next));
  const QByteArray repaired = score_file_bytes();
  QCOMPARE(repaired, after.left(whole_part(after)) + bytes_of(next));
  verify_file_begins_with(
      std::vector<ScoreRecord>(three.begin(), three.begin() + end / record_size));
}

void ScoreFaults::a_file_that_becomes_unreadable_data() {
  QTest::addColumn<std::vector<ScoreRecord>>("records");
  QTest::addColumn<Faults>("faults");
  QTest::addColumn<int>("readable");  // records read before the fault
  QTest::addColumn<ScoreFileTrouble>("trouble");

  // More records than one read brings in.
  std::vector<ScoreRecord> many;
  many.reserve(1100);
  for (int k = 0; k < 1100; ++k)
    many.push_back(score_record(std::string("P").append(std::to_string(k)), k));
  const auto failed = ScoreFileTrouble::failed;
  QTest::newRow("reads fail") << three << Faults{.read_error = EIO} << 0 << failed;
  QTest::newRow("reads fail after the first")
      << many << Faults{.read_error = EIO, .good_reads = 1} << 1024 << failed;
  QTest::newRow("open fails") << three << Faults{.open_error = EIO} << 0 << failed;
  QTest::newRow("too many files open") << three << Faults{.open_error = EMFILE} << 0 << failed;
  QTest::newRow("open refused") << three << Faults{.open_error = EACCES} << 0
                                << ScoreFileTrouble::not_allowed;
}

void ScoreFaults::a_file_that_becomes_unreadable() {
  QFETCH(std::vector<ScoreRecord>, records);
  QFETCH(Faults, faults);
  QFETCH(int, readable);
  QFETCH(ScoreFileTrouble, trouble);
  write_score_file(bytes_of(records));
  verify_file_begins_with(records);
  {
    FaultyDisk disk(faults);
    TestScoreFile on_faulty_disk(&disk);
    std::vector<ScoreRecord> table;
    const ScoreReading reading = read_scores(on_faulty_disk.file, table);
    QCOMPARE(reading.trouble, trouble);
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
    TestScoreFile on_faulty_disk(&disk);
    QVERIFY(!on_faulty_disk.file.append(added));
  }
  QCOMPARE(score_file_bytes(), bytes_of(records));

  TestScoreFile on_disk;
  QVERIFY(on_disk.file.append(added));
  records.push_back(added);
  verify_file_begins_with(records);
  QCOMPARE(score_file_bytes(), bytes_of(records));
}

// End Game's handler on a full disk (the Scores window that then lists the
// whole records only: tests/scores/qt/test_end_game.cpp).
void ScoreFaults::end_game_on_a_full_disk_claims_nothing() {
  write_score_file(three_records);
  FaultyDisk disk(Faults{.disk_space = 10});
  CoreGame core({}, &disk);
  core.boxes.answers = {"Dee", "Eve"};
  core.game().score = 70;
  core.game().Command2_Click();
  disk.faults() = Faults{};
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
    TestScoreFile on_disk(&disk);
    // A reading takes the whole records, the same each way.
    std::vector<ScoreRecord> table;
    const ScoreReading reading = read_scores(on_disk.file, table);
    QVERIFY(reading.complete());
    const auto read = static_cast<std::ptrdiff_t>(reading.count) - 2;
    QCOMPARE(bytes_of(std::vector<ScoreRecord>(table.begin() + 1, table.begin() + 1 + read)),
             before.left(whole_part(before)));
    QVERIFY(on_disk.file.append(added));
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
  // A missing file is looked for, then made.
  std::vector<std::string> made = synced;
  made.insert(made.begin(), "open file");
  QTest::newRow("the append makes the file") << QByteArray() << Faults{} << true << made;
  QTest::newRow("a reading made it, empty") << QByteArray("") << Faults{} << true << synced;
  QTest::newRow("a fragment alone") << QByteArray(10, 'x') << Faults{} << true << synced;
  QTest::newRow("later records") << three_records << Faults{} << true << not_synced;
  QTest::newRow("the folder's sync fails")
      << QByteArray("") << Faults{.folder_fsync_error = EIO} << false << synced;
  QTest::newRow("a file system that syncs no folders")
      << QByteArray("") << Faults{.folder_fsync_error = EINVAL} << true << synced;
  QTest::newRow("a folder that cannot be read")
      << QByteArray("") << Faults{.folder_open_error = EACCES} << true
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
    TestScoreFile on_disk(&disk);
    QCOMPARE(on_disk.file.append(added), saved);
  }
  QCOMPARE(disk.calls, calls);
  QCOMPARE(score_file_bytes(), before.left(whole_part(before)) + bytes_of(added));
}

void ScoreFaults::a_lock_of_another_open_file_description_data() {
  QTest::addColumn<bool>("appending");
  QTest::addColumn<int>("their_lock");
  QTest::addColumn<int>("lets_go_after");  // ms into the wait; -1 never
  QTest::addColumn<bool>("done");
  for (const bool appending : {true, false}) {
    const char* operation = appending ? "an append" : "a reading";
    QTest::addRow("%s, the other lets go at once", operation)
        << appending << int{F_WRLCK} << 0 << true;
    QTest::addRow("%s, the other lets go late in the wait", operation)
        << appending << int{F_WRLCK} << 9'900 << true;
    QTest::addRow("%s, the other never lets go", operation)
        << appending << int{F_WRLCK} << -1 << false;
  }
  // Readings share the file; an append waits for a reading.
  QTest::newRow("a reading beside a reading") << false << int{F_RDLCK} << -1 << true;
  QTest::newRow("an append after a reading") << true << int{F_RDLCK} << 500 << true;
}

void ScoreFaults::a_lock_of_another_open_file_description() {
  QFETCH(bool, appending);
  QFETCH(int, their_lock);
  QFETCH(int, lets_go_after);
  QFETCH(bool, done);
  write_score_file(three_records);
  OtherGame other(static_cast<short>(their_lock));
  TestScoreFile score;
  bool busy_while_waiting = true;
  score.wait.while_waiting = [&] {
    busy_while_waiting = busy_while_waiting && score.file.busy();
    if (lets_go_after >= 0 && score.wait.waited >= std::chrono::milliseconds(lets_go_after))
      other.release();
  };
  std::vector<ScoreRecord> table;
  if (appending) {
    QCOMPARE(score.file.append(added), done);
  } else {
    const ScoreReading reading = read_scores(score.file, table);
    QCOMPARE(reading.trouble, done ? ScoreFileTrouble::none : ScoreFileTrouble::in_use);
    QCOMPARE(reading.count, std::int64_t{done ? 5 : 2});
  }
  QVERIFY(!score.file.busy());
  const bool waits = their_lock == F_WRLCK || appending;
  // One wait, begun and ended, as long as the other held the lock, or the
  // whole wait allowed.
  QCOMPARE(score.wait.waits, waits ? 1 : 0);
  QCOMPARE(score.wait.ended, score.wait.waits);
  QVERIFY(busy_while_waiting);
  const auto allowed = score.file.limits().lock_wait;
  if (waits) {
    const auto held = lets_go_after >= 0 ? std::chrono::milliseconds(lets_go_after) : allowed;
    QVERIFY(score.wait.waited >= held);
    QVERIFY(score.wait.waited <= held + std::chrono::milliseconds(2));
  }
  QCOMPARE(other.holds_lock(), !waits || lets_go_after < 0);
  QCOMPARE(score_file_bytes(), three_records + (appending && done ? bytes_of(added) : ""));
}

void ScoreFaults::an_append_behind_the_other_games_record_data() {
  QTest::addColumn<int>("their_bytes");  // what the other game writes before it lets go
  QTest::addColumn<QByteArray>("after");
  QTest::newRow("the other game saves first")
      << record_size << three_records + bytes_of(theirs) + bytes_of(added);
  // Killed half-way through its write: its fragment is written over.
  QTest::newRow("the other game dies half-way") << 10 << three_records + bytes_of(added);
}

void ScoreFaults::an_append_behind_the_other_games_record() {
  QFETCH(int, their_bytes);
  QFETCH(QByteArray, after);
  write_score_file(three_records);
  // Both found the end after the third record; the other game has the lock.
  OtherGame other(F_WRLCK);
  TestScoreFile score;
  score.wait.while_waiting = [&] {
    if (!other.holds_lock()) return;
    other.write(theirs, 0, their_bytes);
    other.release();
  };
  QVERIFY(score.file.append(added));
  QCOMPARE(score.wait.waits, 1);
  QCOMPARE(score_file_bytes(), after);
}

void ScoreFaults::a_reading_waits_for_the_append_that_holds_the_lock() {
  write_score_file(three_records);
  // The other game is in the middle of its record.
  OtherGame other(F_WRLCK);
  other.write(theirs, 0, 10);
  TestScoreFile score;
  score.wait.while_waiting = [&] {
    if (!other.holds_lock()) return;
    other.write(theirs, 10, record_size);
    other.release();
  };
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(score.file, table);
  QCOMPARE(score.wait.waits, 1);
  QVERIFY(reading.complete());
  QCOMPARE(reading.count, std::int64_t{6});
  QCOMPARE(table[4], theirs);
}

void ScoreFaults::end_game_with_a_lock_never_released_says_error() {
  write_score_file(three_records);
  OtherGame hung(F_WRLCK);
  CoreGame core;
  core.boxes.answers = {"Dee"};
  core.game().score = 70;
  core.game().Command2_Click();
  QCOMPARE(core.boxes.shown, (std::vector<std::string>{name_box, error_box}));
  QCOMPARE(score_file_bytes(), three_records);
  QCOMPARE(core.score.wait.waited, std::chrono::steady_clock::duration(std::chrono::seconds(10)));
  // The game is still over, and the Scores window is opened.
  QCOMPARE(core.game().score, 0);
  QVERIFY(!core.game().Timer1.Enabled);
  QCOMPARE(core.opener.opened, std::vector<Form>{Form::Scores});
}

// What the wait lets run (a screen reader's action, a timer) starts no
// second operation on the file inside the first.
void ScoreFaults::no_second_wait_begins_during_a_wait() {
  write_score_file(three_records);
  OtherGame other(F_WRLCK);
  CoreGame core;
  core.boxes.answers = {"Dee", "Eve"};
  core.game().score = 70;
  core.score.wait.while_waiting = [&] {
    core.game().Command2_Click();
    core.game().score_mnu_Click();
    if (core.score.wait.pauses == 3) other.release();
  };
  core.game().Command2_Click();
  QCOMPARE(core.boxes.shown, std::vector<std::string>{name_box});
  QCOMPARE(core.score.wait.waits, 1);
  QCOMPARE(core.opener.opened, std::vector<Form>{Form::Scores});
  QCOMPARE(score_file_bytes(), three_records + bytes_of(score_record("Dee", 70)));
  // Once the wait is over, both work again.
  core.score.wait.while_waiting = nullptr;
  core.game().score_mnu_Click();
  core.game().Command2_Click();
  QCOMPARE(core.opener.opened, (std::vector<Form>{Form::Scores, Form::Scores, Form::Scores}));
  QCOMPARE(core.boxes.shown, (std::vector<std::string>{name_box, name_box}));
}

void ScoreFaults::a_file_there_but_not_read_whole_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<int>("listed");
  QTest::addColumn<QString>("reason");
  const QString not_a_file = "It is not a regular file.";
  const QString failed = "The system reported an error while reading it.";
  QTest::newRow("locked") << "locked" << 0
                          << QString("Another copy of the game kept the file locked.");
  QTest::newRow("mode 0000") << "mode 0000" << 0 << QString("You are not allowed to read it.");
  QTest::newRow("mode 0200") << "mode 0200" << 0 << QString("You are not allowed to read it.");
  QTest::newRow("folder") << "folder" << 0 << not_a_file;
  QTest::newRow("FIFO") << "FIFO" << 0 << not_a_file;
  QTest::newRow("socket") << "socket" << 0 << not_a_file;
  QTest::newRow("device") << "device" << 0 << not_a_file;
  QTest::newRow("working folder removed")
      << "working folder removed" << 0
      << QString("The folder the game was started in no longer exists.");
  QTest::newRow("read error at once") << "read error at once" << 0 << failed;
  QTest::newRow("read error at a later block") << "read error at a later block" << 2048 << failed;
  QTest::newRow("link of another user")
      << "link of another user" << 0 << QString("It is a link that another user owns.");
  QTest::newRow("link to another user's file")
      << "link to another user's file" << 0 << QString("It is a link to a file of another user.");
}

// The Scores window's load step lists what was read and says that the list
// may lack games, and why; nothing is written, nothing made.
void ScoreFaults::a_file_there_but_not_read_whole() {
  QFETCH(QString, what);
  QFETCH(int, listed);
  QFETCH(QString, reason);
  TroubledScoreFile troubled(what);
  if (!troubled.skip_reason().isEmpty()) QSKIP(qPrintable(troubled.skip_reason()));
  const QByteArray before = troubled.target_bytes();
  TestScoreFile score(&troubled.disk());
  RecordingOpener opener;
  ScriptedBoxes boxes;
  Scores form(opener, boxes, score.file);
  form.Form_Load();
  QCOMPARE(boxes.shown,
           std::vector<std::string>{"MsgBox|Not every game in \"score.dat\" could be read, so "
                                    "this list may be incomplete or empty.\n\r" +
                                    reason.toStdString() + "|48|Scores"});
  QCOMPARE(form.listed(), static_cast<std::size_t>(listed));
  if (listed > 0) QCOMPARE(form.line(1, 2), std::to_string(10 * listed));
  QCOMPARE(troubled.target_bytes(), before);
}

void ScoreFaults::a_link_that_is_not_the_players_is_left_alone_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<ScoreFileTrouble>("trouble");
  QTest::newRow("link of another user") << "link of another user" << ScoreFileTrouble::foreign_link;
  QTest::newRow("link to another user's file")
      << "link to another user's file" << ScoreFileTrouble::foreign_target;
}

// End Game says "ERROR!", and the file the link leads to keeps every byte.
void ScoreFaults::a_link_that_is_not_the_players_is_left_alone() {
  QFETCH(QString, what);
  QFETCH(ScoreFileTrouble, trouble);
  TroubledScoreFile troubled(what);
  if (!troubled.skip_reason().isEmpty()) QSKIP(qPrintable(troubled.skip_reason()));
  const QByteArray before = troubled.target_bytes();
  CoreGame core;
  core.boxes.answers = {"Dee"};
  core.game().score = 70;
  core.game().Command2_Click();
  QCOMPARE(core.boxes.shown, (std::vector<std::string>{name_box, error_box}));
  QCOMPARE(troubled.target_bytes(), before);
  std::vector<ScoreRecord> table;
  QCOMPARE(read_scores(core.score.file, table).trouble, trouble);
  QCOMPARE(troubled.target_bytes(), before);
}

void ScoreFaults::a_link_that_leads_nowhere_data() {
  QTest::addColumn<bool>("the_players");
  QTest::newRow("the player's link") << true;
  QTest::newRow("another user's link") << false;
}

// The player's own link makes the file it leads to, as a missing file is
// made; another user's makes nothing.
void ScoreFaults::a_link_that_leads_nowhere() {
  QFETCH(bool, the_players);
  const QString target = "made-through-the-link.dat";
  QFile::remove(target);
  make_odd_score_file(target);
  if (!the_players && ::lchown(score_file_name, another_user, another_user) != 0)
    QSKIP("only root can give a link to another user");
  TestScoreFile score;
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(score.file, table);
  QCOMPARE(reading.complete(), the_players);
  QCOMPARE(score.file.append(added), the_players);
  QCOMPARE(QFileInfo::exists(target), the_players);
  if (the_players) {
    QCOMPARE(QFileInfo(target).size(), qint64{record_size});
    QFile::remove(target);
  }
}

// A write past the process's file-size limit is a save that failed, as on a
// full disk; without ignore_file_size_signal(), which the game's start calls,
// the kernel's SIGXFSZ would end the process.
void ScoreFaults::a_write_past_the_file_size_limit_is_a_failed_save() {
  const QByteArray forty = bytes_of(std::vector<ScoreRecord>(40, score_record("Ann", 10)));
  write_score_file(forty);
  const pid_t child = ::fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    ignore_file_size_signal();
    const struct rlimit limit = {1040, 1040};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    TestScoreFile score;
    ::_exit(score.file.append(added) ? 0 : 1);
  }
  int status = 0;
  QCOMPARE(::waitpid(child, &status, 0), child);
  QVERIFY2(!WIFSIGNALED(status), qPrintable(QString("ended by signal %1").arg(WTERMSIG(status))));
  QVERIFY(WIFEXITED(status));
  QCOMPARE(WEXITSTATUS(status), 1);
  QCOMPARE(score_file_bytes(), forty);
}

QTEST_GUILESS_MAIN(ScoreFaults)
#include "test_score_faults.moc"
