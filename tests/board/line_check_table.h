#pragma once
// The line check's table: a board, one move that needs no new balls, the
// threshold, the score before; the board and the score after. The core test
// makes the move through the handlers, the Qt test through real presses.

#include <QStringList>
#include <QTest>
#include <QVariant>

#include "board/main_form.h"
#include "board/settings.h"
#include "tests/support/board_play.h"

namespace orbilan {

inline void line_check_rows() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<QVariant>("threshold");  // an int or the text typed in Options
  QTest::addColumn<int>("start");
  QTest::addColumn<QStringList>("after");
  QTest::addColumn<int>("score");

  const QVariant four = 4;
  QTest::newRow("four in row 3, columns 5 to 8")
      << board_of({{3, "...1222.3."}, {10, ".........2"}}) << 100 << 28 << four << 0
      << board_of({{3, "...1....3."}}) << 40;
  QTest::newRow("six in a row") << board_of({{5, ".22222...."}, {10, ".........2"}}) << 100 << 41
                                << four << 0 << board_of({}) << 60;
  QTest::newRow("three in a row") << board_of({{5, ".22......."}, {10, ".........2"}}) << 100 << 41
                                  << four << 0 << board_of({{5, "222......."}}) << 0;
  QTest::newRow("columns 7 to 10") << board_of({{2, "......222."}, {10, ".........2"}}) << 100 << 20
                                   << four << 0 << board_of({}) << 40;
  QTest::newRow("columns 6 to 9, another colour in 10")
      << board_of({{2, ".....222.3"}, {10, ".........2"}}) << 100 << 19 << four << 0
      << board_of({{2, ".........3"}}) << 40;
  QTest::newRow("rows 7 to 10")
      << board_of({{1, "4........."}, {7, "..4......."}, {8, "..4......."}, {9, "..4......."}}) << 1
      << 93 << four << 0 << board_of({}) << 40;
  QTest::newRow("rows 6 to 9, another colour in 10")
      << board_of({{1, "4........."},
                   {6, "..4......."},
                   {7, "..4......."},
                   {8, "..4......."},
                   {10, "..1......."}})
      << 1 << 83 << four << 0 << board_of({{10, "..1......."}}) << 40;
  QTest::newRow("a full row") << board_of({{4, "22222.2222"}, {10, ".........2"}}) << 100 << 36
                              << four << 0 << board_of({}) << 100;
  QTest::newRow("a full column") << board_of({{1, "3........."},
                                              {2, ".........3"},
                                              {3, ".........3"},
                                              {4, ".........3"},
                                              {5, ".........3"},
                                              {6, ".........3"},
                                              {7, ".........3"},
                                              {8, ".........3"},
                                              {9, ".........3"},
                                              {10, ".........3"}})
                                 << 1 << 10 << four << 0 << board_of({}) << 100;
  QTest::newRow("threshold 3, two runs in a row")
      << board_of({{1, "4441.44..."}, {10, ".........4"}}) << 100 << 5 << QVariant(3) << 0
      << board_of({{1, "...1......"}}) << 60;
  QTest::newRow("threshold 3, three runs in a row")
      << board_of({{1, "4441.44111"}, {10, ".........4"}}) << 100 << 5 << QVariant(3) << 0
      << board_of({{1, "...1......"}}) << 90;
  // Row 5 columns 3 to 6 and column 4 rows 3 to 6 share square 44.
  QTest::newRow("a cross") << board_of({{3, "...1......"},
                                        {4, "...1......"},
                                        {5, "..111....."},
                                        {6, "...1......"},
                                        {10, ".........1"}})
                           << 100 << 46 << four << 0 << board_of({}) << 80;
  QTest::newRow("an L") << board_of({{4, "3........."},
                                     {5, "3........."},
                                     {6, "3........."},
                                     {7, "3.33......"},
                                     {10, ".........3"}})
                        << 100 << 62 << four << 0 << board_of({}) << 80;
  QTest::newRow("a diagonal")
      << board_of({{1, "2........."}, {2, ".2........"}, {3, "..2......."}, {10, ".........2"}})
      << 100 << 34 << four << 0
      << board_of({{1, "2........."}, {2, ".2........"}, {3, "..2......."}, {4, "...2......"}})
      << 0;
  QTest::newRow("a gap") << board_of({{6, "22..2....."}, {10, ".........2"}}) << 100 << 54 << four
                         << 0 << board_of({{6, "22.22....."}}) << 0;
  QTest::newRow("a ball of a foreign colour")
      << board_of({{6, "22x2......"}, {10, ".........2"}}) << 100 << 55 << four << 0
      << board_of({{6, "22x22....."}}) << 0;
  // Read as a number, not compared as text ("10" sorts before "5").
  QTest::newRow("threshold text 5")
      << board_of({{1, "1111......"}, {4, "22222.2222"}, {10, ".........2"}}) << 100 << 36
      << QVariant("5") << 0 << board_of({{1, "1111......"}}) << 100;
  QTest::newRow("threshold text 3.5")
      << board_of({{1, "111......."}, {4, "222......."}, {10, ".........2"}}) << 100 << 34
      << QVariant("3.5") << 0 << board_of({{1, "111......."}}) << 40;
  // Compared exactly: a run of three is shorter than 3.00000000000000001,
  // whose nearest double is 3.
  QTest::newRow("threshold text just above 3")
      << board_of({{1, "111......."}, {4, "2222......"}, {10, ".........2"}}) << 100 << 35
      << QVariant("3.00000000000000001") << 0 << board_of({{1, "111......."}}) << 50;
  QTest::newRow("nothing removed") << board_of({{10, ".........2"}}) << 100 << 1 << four << 30
                                   << board_of({{1, "2........."}}) << 30;
  // The score file keeps 16 bits: the score stops at their largest value.
  QTest::newRow("score reaches 32767")
      << board_of({{3, "...1222.3."}, {10, ".........2"}}) << 100 << 28 << four << 32760
      << board_of({{3, "...1....3."}}) << 32767;
  QTest::newRow("score stays at 32767") << board_of({{4, "22222.2222"}, {10, ".........2"}}) << 100
                                        << 36 << four << 32767 << board_of({}) << 32767;
}

// One row of the table, fetched inside the test function it feeds.
struct LineCheckCase {
  QStringList before;
  int from = 0;
  int to = 0;
  QStringList after;
  int score = 0;
};

// Fetches the row and sets the game up for its move: no new balls that turn,
// the row's threshold and score before, and a caption the line check must
// replace.
inline LineCheckCase arrange_line_check(Orbilan2& game, Module1& settings) {
  QFETCH(QStringList, before);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QVariant, threshold);
  QFETCH(int, start);
  QFETCH(QStringList, after);
  QFETCH(int, score);
  settings.circles_to_delete = setting_of(threshold);
  game.turn_balls = 0;
  game.score = static_cast<std::int16_t>(start);
  game.Label1.Caption = "stale";
  set_board(game, before);
  return {before, from, to, after, score};
}

}  // namespace orbilan
