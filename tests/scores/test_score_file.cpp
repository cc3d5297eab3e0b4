// "score.dat" byte by byte: where a record goes, what its 26 bytes hold and
// what the reading makes of a file.

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "scores/score_file.h"
#include "tests/support/score_files.h"
#include "tests/support/score_reference.h"

using namespace orbilan;

namespace {

// Writes and reads the score file through the real disk and compares raw bytes with records. Rows
// either put chosen bytes on disk or start with no file, then call append, read_scores or both.
// The appends are checked against the file's bytes, the readings against a table whose entry 0 is
// blank, whose records start at entry 1 and whose last two entries are blank. So a reading of n
// records reports a count of n + 2 and leaves n + 3 entries. The tests share one file name, so
// each has to start from a removed file.
const QByteArray three_records =
    bytes_of({score_record("Ann", 120, 3, 7), score_record("Bob", 50, 0, 59),
              score_record("Cy", 300, 12, 30)});

}  // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills a table of rows, and the
// slot without that ending runs once for each row, taking its columns with QFETCH. A failed
// QVERIFY or QCOMPARE returns from its slot at once, so the lines below it do not run.
class ScoreFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before and cleanup after each row, not just each test, so no row sees the
  // records of the one before.
  void init();
  void cleanup();

  void append_writes_after_the_last_whole_record_data();
  void append_writes_after_the_last_whole_record();
  void append_still_appends_past_32765_records();
  void record_layout_data();
  void record_layout();
  void name_is_stored_one_byte_a_character_data();
  void name_is_stored_one_byte_a_character();
  void malformed_text_stores_a_question_mark_data();
  void malformed_text_stores_a_question_mark();
  void read_on_a_missing_file_creates_it_empty();
  void read_fills_the_entries_in_file_order_data();
  void read_fills_the_entries_in_file_order();
  void a_file_that_is_no_regular_file_is_left_alone_data();
  void a_file_that_is_no_regular_file_is_left_alone();
  void a_link_to_a_regular_file_is_followed();
  void a_sparse_file_of_1_gib_costs_one_limit();
  void a_reading_takes_at_most_its_limit_data();
  void a_reading_takes_at_most_its_limit();

 private:
  // One object serves the whole run, while the file under it is removed and made again between
  // rows.
  TestScoreFile on_disk;
};

// Clears what an interrupted earlier run may have left, which cleanup had no chance to remove.
void ScoreFileTest::init() { remove_score_file(); }

void ScoreFileTest::cleanup() { remove_score_file(); }

void ScoreFileTest::append_writes_after_the_last_whole_record_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<int>("offset");
  // A null array stands for "no file at all"; the empty but non-null one in the next row makes a
  // file of 0 bytes.
  QTest::newRow("missing file") << QByteArray() << 0;
  QTest::newRow("empty file") << QByteArray("") << 0;
  QTest::newRow("3 records") << three_records << 78;
  // 88 bytes in all: 78 for the whole records, and 10 that the new record has to overwrite.
  QTest::newRow("3 records and a 10-byte fragment") << three_records + QByteArray(10, 'x') << 78;
  // 25 bytes are one short of a record, the longest fragment there can be.
  QTest::newRow("a fragment alone") << QByteArray(25, 'x') << 0;
}

// The new record starts at the last multiple of 26 bytes. A fragment has at most 25 bytes, so the
// 26 written cover it fully: 88 bytes before give 78 + 26 = 104 after.
void ScoreFileTest::append_writes_after_the_last_whole_record() {
  QFETCH(QByteArray, before);
  QFETCH(int, offset);
  if (!before.isNull()) write_score_file(before);
  const ScoreRecord added = score_record("Dee", 70, 1, 5);
  QVERIFY(on_disk.file.append(added));
  const QByteArray after = score_file_bytes();
  QCOMPARE(after.size(), offset + record_size);
  QCOMPARE(after.left(offset), before.left(offset));
  QCOMPARE(after.mid(offset), bytes_of(added));
}

// A reading's count is two above the number of records, so 32,765 records give 32,767, the last
// value a signed 16-bit count holds. This test goes past that in both the append and the reading.
void ScoreFileTest::append_still_appends_past_32765_records() {
  // More records than a 16-bit record number counts; built in one write.
  constexpr qsizetype records = 32766;
  QByteArray file;
  file.reserve(records * record_size);
  for (int k = 0; k < records; ++k) file += bytes_of(score_record("P", k % 500 + 1));
  write_score_file(file);
  QVERIFY(on_disk.file.append(score_record("Last", 10)));
  const QByteArray after = score_file_bytes();
  QCOMPARE(after.size(), (records + 1) * record_size);
  QCOMPARE(after.mid(records * record_size), bytes_of(score_record("Last", 10)));

  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(on_disk.file, table);
  // 32,766 records, the appended one and the two blank entries: 32,769.
  QCOMPARE(reading.count, std::int64_t{records + 3});
  QCOMPARE(table[records + 1].name, to_record_name("Last"));
}

// The three numbers are 16-bit, low byte first, in the order score, minutes, seconds. 300 is
// 0x012c and so stands as 2c 01; -1 is ff ff, and -32768 is 00 80.
void ScoreFileTest::record_layout_data() {
  QTest::addColumn<int>("score");
  QTest::addColumn<int>("minutes");
  QTest::addColumn<int>("seconds");
  QTest::addColumn<QByteArray>("numbers");  // bytes 20 to 25
  QTest::newRow("300 points at 3:07") << 300 << 3 << 7 << QByteArray::fromHex("2c0103000700");
  QTest::newRow("0 points, like any other") << 0 << 0 << 0 << QByteArray::fromHex("000000000000");
  QTest::newRow("negative") << -1 << 12 << 30 << QByteArray::fromHex("ffff0c001e00");
  QTest::newRow("16-bit ends") << 32767 << -32768 << 59 << QByteArray::fromHex("ff7f00803b00");
}

// Checks the bytes against a literal first and the reading after, so that an error made alike in
// writing and reading can't cancel itself out.
void ScoreFileTest::record_layout() {
  QFETCH(int, score);
  QFETCH(int, minutes);
  QFETCH(int, seconds);
  QFETCH(QByteArray, numbers);
  const ScoreRecord written = score_record("Ann", score, minutes, seconds);
  QVERIFY(on_disk.file.append(written));
  QCOMPARE(score_file_bytes(), QByteArray("Ann                 ") + numbers);

  std::vector<ScoreRecord> table;
  QCOMPARE(read_scores(on_disk.file, table).count, std::int64_t{3});
  QCOMPARE(table[1], written);
}

void ScoreFileTest::name_is_stored_one_byte_a_character_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QByteArray>("stored");
  QTest::newRow("3 characters") << "Bob" << QByteArray("Bob                 ");
  QTest::newRow("25 characters cut to 20")
      << "ABCDEFGHIJKLMNOPQRSTUVWXY" << QByteArray("ABCDEFGHIJKLMNOPQRST");
  QTest::newRow("leading spaces kept") << "  Ann" << QByteArray("  Ann               ");
  // The stored bytes equal those of a plain "Ann": once padded, typed trailing spaces can't be
  // told from the padding.
  QTest::newRow("trailing spaces kept, then padded")
      << "Ann  " << QByteArray("Ann                 ");
  QTest::newRow("e acute as one byte")
      << QString::fromUtf8("Ren\u00e9") << QByteArray("Ren\xe9                ");
  // The euro sign and the omega take several bytes each in UTF-8, yet each becomes a single
  // question mark.
  QTest::newRow("no such character in the code page")
      << QString::fromUtf8("\u20ac5 \u03a9") << QByteArray("?5 ?                ");
  // The character is two UTF-16 units and four UTF-8 bytes; counting either would give more than
  // one question mark.
  QTest::newRow("a character outside the basic plane counts once")
      << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b                 ");
  // The 25 letters are 50 bytes in UTF-8. A cut made at 20 bytes before the conversion would keep
  // just 10 of them.
  QTest::newRow("cut after 20 characters, not 20 bytes")
      << QString(25, QChar(0xE9)) << QByteArray(20, '\xe9');
  QTest::newRow("empty") << "" << QByteArray(20, ' ');
}

// The name goes in as UTF-8 and is stored at one byte a character, so the length limit applies to
// characters. The reading turns the bytes back into UTF-8, which is why the stored bytes are
// compared as Latin-1 text.
void ScoreFileTest::name_is_stored_one_byte_a_character() {
  QFETCH(QString, typed);
  QFETCH(QByteArray, stored);
  QVERIFY(on_disk.file.append(score_record(typed.toStdString(), 10)));
  QCOMPARE(score_file_bytes().left(name_length), stored);

  std::vector<ScoreRecord> table;
  read_scores(on_disk.file, table);
  // Read back with every padding space.
  QCOMPARE(QString::fromStdString(from_record_name(table[1].name)), QString::fromLatin1(stored));
}

void ScoreFileTest::malformed_text_stores_a_question_mark_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("stored");
  // The literal is split because a hex escape takes every hex digit after it, and "B" is one. The
  // two bytes c0 8a would decode to a line feed if overlong forms were accepted; together they
  // give one question mark.
  QTest::newRow("overlong line feed") << QByteArray(
                                             "A\xc0\x8a"
                                             "B")
                                      << QByteArray("A?B");
  QTest::newRow("stray continuation byte") << QByteArray("\x80x") << QByteArray("?x");
  QTest::newRow("cut short at the end") << QByteArray("x\xc3") << QByteArray("x?");
  // The three bytes of an encoded surrogate count as one malformed character, not three.
  QTest::newRow("surrogate half") << QByteArray("\xed\xa0\x80y") << QByteArray("?y");
  // f5 can't start a character, so it doesn't take the 80 after it along: each gives its own
  // question mark.
  QTest::newRow("beyond the last code point") << QByteArray("\xf5\x80z") << QByteArray("??z");
}

// Calls the conversion directly, without the file; the rows leave out the padding, which is added
// here.
void ScoreFileTest::malformed_text_stores_a_question_mark() {
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, stored);
  QCOMPARE(QByteArray::fromStdString(to_record_name(text.toStdString())),
           stored.leftJustified(name_length, ' '));
}

// A missing file is no failure: the reading is complete, with no records, and leaves a file of 0
// bytes behind.
void ScoreFileTest::read_on_a_missing_file_creates_it_empty() {
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(on_disk.file, table);
  QCOMPARE(reading.count, std::int64_t{2});
  QVERIFY(reading.complete());
  QVERIFY(QFile::exists(score_file_name));
  QCOMPARE(score_file_bytes().size(), 0);
  QCOMPARE(table, std::vector<ScoreRecord>(3));
}

void ScoreFileTest::read_fills_the_entries_in_file_order_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::newRow("3 records") << three_records;
  QTest::newRow("3 records and a fragment") << three_records + QByteArray(10, 'x');
}

// Three records give a count of 5 and six entries, with or without the fragment.
void ScoreFileTest::read_fills_the_entries_in_file_order() {
  QFETCH(QByteArray, file);
  write_score_file(file);
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(on_disk.file, table);
  QCOMPARE(reading.count, std::int64_t{5});
  QVERIFY(reading.complete());
  // The fragment adds no entry: entries 4 and 5 hold no record.
  const std::vector<ScoreRecord> expected = {ScoreRecord{},
                                             score_record("Ann", 120, 3, 7),
                                             score_record("Bob", 50, 0, 59),
                                             score_record("Cy", 300, 12, 30),
                                             ScoreRecord{},
                                             ScoreRecord{}};
  QCOMPARE(table, expected);
  // Reading changes nothing on disk; even the fragment stays until an append overwrites it.
  QCOMPARE(score_file_bytes(), file);
}

void ScoreFileTest::a_file_that_is_no_regular_file_is_left_alone_data() {
  QTest::addColumn<QString>("what");
  // A folder where the file should be: neither opened nor created.
  QTest::newRow("a folder") << "folder";
  QTest::newRow("a link to a folder") << QDir::tempPath();
  // Read as a file, these would give records without end (or none, or
  // block), and a write would go nowhere.
  QTest::newRow("a link to /dev/zero") << "/dev/zero";
  QTest::newRow("a link to /dev/urandom") << "/dev/urandom";
  QTest::newRow("a link to /dev/full") << "/dev/full";
  QTest::newRow("a link to /dev/null") << "/dev/null";
  // Opened to read, a FIFO waits for a writer.
  QTest::newRow("a FIFO") << "fifo";
  QTest::newRow("a socket") << "socket";
}

// The append reports failure and the reading is not complete, though its table looks just like
// that of an empty file. Callers can tell the two apart by complete() alone. cut_short stays
// false, as it speaks of the limit and not of failure.
void ScoreFileTest::a_file_that_is_no_regular_file_is_left_alone() {
  QFETCH(QString, what);
  make_odd_score_file(what);
  const QFileInfo before(score_file_name);
  QVERIFY(!on_disk.file.append(score_record("Ann", 120)));
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(on_disk.file, table);
  QVERIFY(!reading.complete());
  QVERIFY(!reading.cut_short);
  QCOMPARE(reading.count, std::int64_t{2});
  QCOMPARE(table, std::vector<ScoreRecord>(3));
  // Still what it was: nothing replaced it, nothing was made in its place.
  const QFileInfo after(score_file_name);
  QCOMPARE(after.isSymLink(), before.isSymLink());
  QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
  QCOMPARE(after.isDir(), before.isDir());
  // isFile() follows links, so this also holds for the rows that link to a device or a folder.
  QVERIFY(!after.isFile());
}

void ScoreFileTest::a_link_to_a_regular_file_is_followed() {
  const QString target = "kept-elsewhere.dat";
  // A check that failed in an earlier run would have returned before the removal at the end of
  // this test.
  QFile::remove(target);
  {
    // The inner scope closes the file, which flushes its buffered bytes to disk before the append
    // looks at its size.
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(three_records), three_records.size());
  }
  // A name other than the special words becomes the target of a link.
  make_odd_score_file(target);
  const ScoreRecord added = score_record("Dee", 70, 1, 5);
  QVERIFY(on_disk.file.append(added));
  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(on_disk.file, table);
  QVERIFY(reading.complete());
  QCOMPARE(reading.count, std::int64_t{6});
  QCOMPARE(table[4], added);
  // The append wrote through the link; replacing the file by name would have left a regular file
  // here and the target unchanged.
  QVERIFY(QFileInfo(score_file_name).isSymLink());
  QFile file(target);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), three_records + bytes_of(added));
  file.remove();
}

void ScoreFileTest::a_sparse_file_of_1_gib_costs_one_limit() {
  // 1 GiB of zeros that take no room on the disk: 41,297,762 records of 0
  // points and a fragment of 12 bytes.
  constexpr qint64 gib = qint64{1} << 30;
  // The file has to exist before the resize, which does not create one.
  write_score_file(QByteArray());
  QVERIFY(QFile::resize(score_file_name, gib));
  const ScoreRecord added = score_record("Dee", 70, 1, 5);
  QVERIFY(on_disk.file.append(added));
  // Integer division drops the fragment: 41,297,762 * 26 = 1,073,741,812, which is 12 bytes short
  // of 1 GiB. The new record starts there, so the file ends 14 bytes past 1 GiB.
  constexpr qint64 end = gib / record_size * record_size;
  QCOMPARE(QFileInfo(score_file_name).size(), end + record_size);
  QFile file(score_file_name);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // Starts one record early, to show that the zeros before the new record are untouched.
  QVERIFY(file.seek(end - record_size));
  QCOMPARE(file.read(qint64{2} * record_size), QByteArray(record_size, '\0') + bytes_of(added));

  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(on_disk.file, table);
  const std::int64_t limit = on_disk.file.limits().records_read;
  QVERIFY(reading.complete());
  QVERIFY(reading.cut_short);
  QCOMPARE(reading.count, limit + 2);
  // The table grows with the limit, not with the file, which holds over 41 million records.
  QCOMPARE(static_cast<std::int64_t>(table.size()), limit + 3);
  // The last record taken, 26 zeros; after it, no record.
  QCOMPARE(table[static_cast<std::size_t>(limit)], decode_record(std::string(record_size, '\0')));
  QCOMPARE(table[static_cast<std::size_t>(limit) + 1], ScoreRecord{});
}

void ScoreFileTest::a_reading_takes_at_most_its_limit_data() {
  QTest::addColumn<int>("limit");
  QTest::addColumn<int>("records");
  QTest::addColumn<int>("fragment");
  QTest::addColumn<bool>("cut_short");
  QTest::newRow("fewer than the limit") << 3 << 2 << 0 << false;
  QTest::newRow("as many as the limit") << 3 << 3 << 0 << false;
  // A fragment is no further record, so it doesn't make the reading count as cut short.
  QTest::newRow("as many as the limit and a fragment") << 3 << 3 << 25 << false;
  QTest::newRow("one more than the limit") << 3 << 4 << 0 << true;
  QTest::newRow("many more than the limit and a fragment") << 3 << 2000 << 7 << true;
  // A read takes 1,024 records: here the reading stops at the limit exactly.
  QTest::newRow("a limit of one read, as many") << 1024 << 1024 << 25 << false;
  QTest::newRow("a limit of one read, one more") << 1024 << 1025 << 0 << true;
}

// Reaching the limit is not a failure: complete() stays true and cut_short alone tells that whole
// records were left unread. With a limit of 3 and 4 records, 3 are taken, the count is 5 and the
// table has 6 entries.
void ScoreFileTest::a_reading_takes_at_most_its_limit() {
  QFETCH(int, limit);
  QFETCH(int, records);
  QFETCH(int, fragment);
  QFETCH(bool, cut_short);
  TestScoreFile limited(nullptr, {.records_read = limit});
  std::vector<ScoreRecord> file;
  for (int k = 1; k <= records; ++k)
    file.push_back(score_record(std::string("P").append(std::to_string(k)), k));
  write_score_file(bytes_of(file) + QByteArray(fragment, 'x'));

  std::vector<ScoreRecord> table;
  const ScoreReading reading = read_scores(limited.file, table);
  QVERIFY(reading.complete());
  QCOMPARE(reading.cut_short, cut_short);
  const int taken = std::min(records, limit);
  QCOMPARE(reading.count, std::int64_t{taken} + 2);
  // Built as the reading lays it out: one blank entry, the records taken, and two more blanks from
  // the resize.
  std::vector<ScoreRecord> expected(1);
  expected.insert(expected.end(), file.begin(), file.begin() + taken);
  expected.resize(static_cast<std::size_t>(taken) + 3);
  QCOMPARE(table, expected);

  // The append is not bound by it: the record follows the last whole one.
  const ScoreRecord added = score_record("Dee", 70, 1, 5);
  QVERIFY(limited.file.append(added));
  // The fragment is gone and the unread records are still there: 2,000 records and 7 bytes become
  // exactly 2,001 records.
  QCOMPARE(score_file_bytes(), bytes_of(file) + bytes_of(added));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include must follow
// the class, because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(ScoreFileTest)
#include "test_score_file.moc"
