// The Scores list's order: the game's own list, made by the Scores form's
// load step from a score file, against the list worked out step by step as
// the game once made it, through the exchange itself
// (tests/support/score_reference.h).

#include <QTest>
#include <random>

#include "board/null_front_end.h"
#include "scores/scores_form.h"
#include "tests/support/score_files.h"
#include "tests/support/score_reference.h"

using namespace orbilan;

namespace {

// "A 120 B 50" -> records A with 120 points, B with 50.
std::vector<ScoreRecord> records_of(const QString& text) {
  std::vector<ScoreRecord> records;
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  for (qsizetype k = 0; k + 1 < words.size(); k += 2)
    records.push_back(score_record(words[k].toStdString(), words[k + 1].toInt()));
  return records;
}

// Records named "#0", "#1", ... with these scores.
std::vector<ScoreRecord> numbered(const std::vector<std::int16_t>& scores) {
  std::vector<ScoreRecord> records;
  for (std::size_t k = 0; k < scores.size(); ++k)
    records.push_back(score_record(std::string("#").append(std::to_string(k)), scores[k],
                                   static_cast<int>(k / 60), static_cast<int>(k % 60)));
  return records;
}

// The names the game lists for a file of these records, top line first.
QStringList listed_by_the_game(const std::vector<ScoreRecord>& records) {
  write_score_file(bytes_of(records));
  RecordingOpener opener;
  ScriptedBoxes boxes;
  TestScoreFile score;
  Scores form(opener, boxes, score.file);
  form.Form_Load();
  QStringList names;
  for (std::size_t k = 0; k < form.listed(); ++k)
    names << QString::fromStdString(form.line(0, 2 + k)).trimmed();
  return names;
}

// The names the list shows, worked out step by step from the same file.
QStringList listed_by_the_exchange(const std::vector<ScoreRecord>& records) {
  write_score_file(bytes_of(records));
  std::vector<ScoreRecord> table;
  TestScoreFile score;
  const auto count = static_cast<std::size_t>(read_scores(score.file, table).count);
  sort_scores(table, count);
  QStringList names;
  for (const std::size_t k : listed_entries(table, count))
    names << QString::fromStdString(table[k].name).trimmed();
  return names;
}

}  // namespace

class ScoreOrder : public QObject {
  Q_OBJECT

 private slots:
  void lists_best_first_data();
  void lists_best_first();
  void lists_all_28_of_a_full_table();
  void matches_the_exchange_around_the_shifted_ring_size_data();
  void matches_the_exchange_around_the_shifted_ring_size();
  void matches_the_exchange_on_random_files_data();
  void matches_the_exchange_on_random_files();
};

void ScoreOrder::lists_best_first_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QStringList>("listed");
  QTest::newRow("no records") << "" << QStringList{};
  QTest::newRow("three scores") << "A 120 B 50 C 300" << QStringList{"C", "A", "B"};
  QTest::newRow("two tied") << "A 10 B 10" << QStringList{"B", "A"};
  QTest::newRow("three tied") << "A 10 B 10 C 10" << QStringList{"B", "A", "C"};
  QTest::newRow("tied around a lower") << "A 20 B 10 C 20" << QStringList{"C", "A", "B"};
  QTest::newRow("four tied") << "A 10 B 10 C 10 D 10" << QStringList{"B", "A", "D", "C"};
  QTest::newRow("0 points never listed") << "A 0 B 50 C 0" << QStringList{"B"};
  QTest::newRow("only 0 points") << "A 0 B 0" << QStringList{};
  QTest::newRow("negative below the empty entries")
      << "A -5 B 30 C -40" << QStringList{"B", "A", "C"};
  QTest::newRow("extremes") << "A -32768 B 32767 C 1" << QStringList{"B", "C", "A"};
}

void ScoreOrder::lists_best_first() {
  QFETCH(QString, file);
  QFETCH(QStringList, listed);
  const std::vector<ScoreRecord> records = records_of(file);
  QCOMPARE(listed_by_the_game(records), listed);
  QCOMPARE(listed_by_the_exchange(records), listed);
}

void ScoreOrder::lists_all_28_of_a_full_table() {
  std::vector<std::int16_t> scores;
  for (int k = 1; k <= 28; ++k) scores.push_back(static_cast<std::int16_t>(k % 5 * 10 + 10));
  const std::vector<ScoreRecord> records = numbered(scores);
  const QStringList listed = listed_by_the_game(records);
  QCOMPARE(listed.size(), 28);
  QCOMPARE(listed, listed_by_the_exchange(records));
}

void ScoreOrder::matches_the_exchange_around_the_shifted_ring_size_data() {
  QTest::addColumn<QList<int>>("ties");  // the sizes of the tied groups, best first
  QTest::addColumn<int>("lower");        // entries of lower scores among them
  // Up to 512 members a ring is shifted in place, past that rebuilt.
  QTest::newRow("512 tied among lower scores") << QList<int>{512} << 300;
  QTest::newRow("513 tied among lower scores") << QList<int>{513} << 300;
  QTest::newRow("513 and 512 tied, side by side") << QList<int>{513, 512} << 100;
  QTest::newRow("2,000 tied on two scores") << QList<int>{1200, 800} << 40;
}

void ScoreOrder::matches_the_exchange_around_the_shifted_ring_size() {
  QFETCH(QList<int>, ties);
  QFETCH(int, lower);
  std::vector<std::int16_t> scores;
  for (qsizetype group = 0; group < ties.size(); ++group)
    scores.insert(scores.end(), static_cast<std::size_t>(ties[group]),
                  static_cast<std::int16_t>(1000 - 100 * group));
  std::mt19937 generator(20011223);
  std::uniform_int_distribution<int> low(-3, 30);
  for (int k = 0; k < lower; ++k) scores.push_back(static_cast<std::int16_t>(low(generator)));
  std::shuffle(scores.begin(), scores.end(), generator);
  const std::vector<ScoreRecord> records = numbered(scores);
  QCOMPARE(listed_by_the_game(records), listed_by_the_exchange(records));
}

void ScoreOrder::matches_the_exchange_on_random_files_data() {
  QTest::addColumn<int>("files");
  QTest::addColumn<int>("largest");
  QTest::addColumn<int>("widest_spread");
  // Few distinct scores, so that most of them tie.
  QTest::newRow("short files") << 600 << 300 << 12;
  // Ties of hundreds of entries, each turned many times over.
  QTest::newRow("large ties") << 12 << 1500 << 3;
}

void ScoreOrder::matches_the_exchange_on_random_files() {
  QFETCH(int, files);
  QFETCH(int, largest);
  QFETCH(int, widest_spread);
  std::mt19937 generator(20011223);
  for (int iteration = 0; iteration < files; ++iteration) {
    const auto size =
        std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(largest))(generator);
    // Zero and negative scores among them, now and then the far ends of the
    // 16-bit range.
    const int spread = std::uniform_int_distribution<int>(1, widest_spread)(generator);
    std::uniform_int_distribution<int> pick(-spread / 3, spread);
    std::vector<std::int16_t> scores(size);
    for (std::size_t k = 0; k < size; ++k) {
      int score = pick(generator) * 10;
      if (iteration % 7 == 0 && k % 13 == 0) score = k % 2 == 0 ? -32768 : 32767;
      scores[k] = static_cast<std::int16_t>(score);
    }
    const std::vector<ScoreRecord> records = numbered(scores);
    if (listed_by_the_game(records) != listed_by_the_exchange(records))
      QFAIL(qPrintable(QString("file %1 of %2 records").arg(iteration).arg(size)));
  }
}

QTEST_GUILESS_MAIN(ScoreOrder)
#include "test_score_order.moc"
