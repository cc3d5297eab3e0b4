// The Scores window's columns as its load step lists them, on the null
// front end and without a window: the header spacing, one line per listed
// game ended by a line feed and a carriage return, the m:s times and "?" for
// control bytes.

#include <QTest>
#include <filesystem>

#include "board/null_front_end.h"
#include "scores/score_file.h"
#include "scores/scores_form.h"
#include "tests/support/score_files.h"

using namespace orbilan;

namespace {

// A record with the name's bytes as they stand in the file.
struct Game {
  std::string name;
  int score;
  int minutes;
  int seconds;
};

void write_file(const std::vector<Game>& games, qsizetype fragment) {
  std::vector<ScoreRecord> records;
  for (const Game& game : games) {
    std::string name = game.name;
    name.resize(name_length, ' ');
    records.push_back({name, static_cast<std::int16_t>(game.score),
                       static_cast<std::int16_t>(game.minutes),
                       static_cast<std::int16_t>(game.seconds)});
  }
  write_score_file(bytes_of(records) + QByteArray(fragment, 'z'));
}

std::string padded(std::string name) {
  name.resize(name_length, ' ');
  return name;
}

// The column as the form holds it: the header, its spacing, then the lines.
std::string column(const std::string& header, const std::vector<std::string>& lines) {
  std::string text = header + "\n\r\n\r";
  for (const std::string& line : lines) text += line + "\n\r";
  return text;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Game>)
Q_DECLARE_METATYPE(std::vector<std::string>)

class ScoresFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { remove_score_file(); }
  void cleanup() { remove_score_file(); }

  void lists_one_line_per_game_data();
  void lists_one_line_per_game();
  void a_missing_file_lists_the_headers_and_is_made();
  void ok_closes_the_window();
};

void ScoresFormTest::lists_one_line_per_game_data() {
  QTest::addColumn<std::vector<Game>>("games");
  QTest::addColumn<std::vector<std::string>>("names");
  QTest::addColumn<std::vector<std::string>>("points");
  QTest::addColumn<std::vector<std::string>>("times");
  QTest::newRow("empty file") << std::vector<Game>{} << std::vector<std::string>{}
                              << std::vector<std::string>{} << std::vector<std::string>{};
  QTest::newRow("best first, times without padding")
      << std::vector<Game>{{"A", 120, 3, 7}, {"B", 50, 1, 5}, {"C", 300, 12, 30}}
      << std::vector<std::string>{padded("C"), padded("A"), padded("B")}
      << std::vector<std::string>{"300", "120", "50"}
      << std::vector<std::string>{"12:30", "3:7", "1:5"};
  QTest::newRow("ties in the exchange's order")
      << std::vector<Game>{{"A", 10, 0, 1}, {"B", 10, 0, 2}, {"C", 10, 0, 3}, {"D", 10, 0, 4}}
      << std::vector<std::string>{padded("B"), padded("A"), padded("D"), padded("C")}
      << std::vector<std::string>{"10", "10", "10", "10"}
      << std::vector<std::string>{"0:2", "0:1", "0:4", "0:3"};
  QTest::newRow("0 points left out, negatives last, 16-bit extremes")
      << std::vector<Game>{{"Z", 0, 9, 9},
                           {"N", -5, -1, -1},
                           {"L", -32768, 0, 0},
                           {"T", 32767, 32767, 59}}
      << std::vector<std::string>{padded("T"), padded("N"), padded("L")}
      << std::vector<std::string>{"32767", "-5", "-32768"}
      << std::vector<std::string>{"32767:59", "-1:-1", "0:0"};
  QTest::newRow("control bytes show as ?")
      << std::vector<Game>{{std::string("\x01Tab\there\x7F\x85\x9F\r\n\x1F", 15) +
                                std::string("\0\0", 2),
                            30, 1, 1}}
      << std::vector<std::string>{padded("?Tab?here????????")} << std::vector<std::string>{"30"}
      << std::vector<std::string>{"1:1"};
  // One byte at each edge of the printable range, alone among printable
  // bytes, at the start, in the middle and at the end of the 20.
  QTest::newRow("the edges of the printable bytes")
      << std::vector<Game>{{"\x1F blank and tilde~", 9, 0, 0},
                           {"delete\x7F", 8, 0, 0},
                           {std::string("ends with C1 ", 13) + "\x9F", 7, 0, 0},
                           {std::string("                   \xA0", 20), 6, 0, 0},
                           {std::string("nul\0", 4), 5, 0, 0}}
      << std::vector<std::string>{padded("? blank and tilde~"), padded("delete?"),
                                  padded("ends with C1 ?"), std::string(19, ' ') + "\u00a0",
                                  padded("nul?")}
      << std::vector<std::string>{"9", "8", "7", "6", "5"}
      << std::vector<std::string>{"0:0", "0:0", "0:0", "0:0", "0:0"};
  QTest::newRow("ISO 8859-1 letters in UTF-8, names of 20 characters")
      << std::vector<Game>{{"Ren\xE9 \xDF\xFF\xA0\xA9\xC0", 50, 0, 0},
                           {"ABCDEFGHIJKLMNOPQRST", 40, 0, 0}}
      << std::vector<std::string>{"Ren\u00e9 \u00df\u00ff\u00a0\u00a9\u00c0          ",
                                  "ABCDEFGHIJKLMNOPQRST"}
      << std::vector<std::string>{"50", "40"} << std::vector<std::string>{"0:0", "0:0"};
}

void ScoresFormTest::lists_one_line_per_game() {
  QFETCH(std::vector<Game>, games);
  QFETCH(std::vector<std::string>, names);
  QFETCH(std::vector<std::string>, points);
  QFETCH(std::vector<std::string>, times);
  // A fragment at the end lists nothing.
  write_file(games, 7);
  RecordingOpener opener;
  ScriptedBoxes boxes;
  TestScoreFile score;
  Scores form(opener, boxes, score.file);
  form.Form_Load();
  QCOMPARE(form.text(0), column("Name", names));
  QCOMPARE(form.text(1), column("Score", points));
  QCOMPARE(form.text(2), column("Time", times));
  QCOMPARE(form.listed(), names.size());
  // The lines made one at a time for painting are the whole text's lines.
  for (std::size_t c = 0; c < form.columns.size(); ++c) {
    std::string lines;
    for (std::size_t k = 0; k < form.line_count(); ++k) lines += form.line(c, k) + "\n\r";
    QCOMPARE(lines, form.text(c));
  }
  QVERIFY(opener.closed.empty());
}

void ScoresFormTest::a_missing_file_lists_the_headers_and_is_made() {
  RecordingOpener opener;
  ScriptedBoxes boxes;
  TestScoreFile score;
  Scores form(opener, boxes, score.file);
  form.Form_Load();
  QCOMPARE(form.text(0), "Name\n\r\n\r");
  QCOMPARE(form.text(1), "Score\n\r\n\r");
  QCOMPARE(form.text(2), "Time\n\r\n\r");
  QCOMPARE(form.listed(), std::size_t{0});
  // Nothing was lost: no box says so.
  QVERIFY(boxes.shown.empty());
  QVERIFY(std::filesystem::is_regular_file(score_file_name));
  QCOMPARE(std::filesystem::file_size(score_file_name), std::uintmax_t{0});
}

void ScoresFormTest::ok_closes_the_window() {
  RecordingOpener opener;
  ScriptedBoxes boxes;
  TestScoreFile score;
  Scores form(opener, boxes, score.file);
  QCOMPARE(form.Command1.Caption, "OK");
  form.Command1_Click();
  QCOMPARE(opener.closed, std::vector<Form>{Form::Scores});
}

QTEST_GUILESS_MAIN(ScoresFormTest)
#include "test_scores_form.moc"
