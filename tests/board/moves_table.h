#pragma once
// The presses' table: a board, the cells pressed (0: right of the board, in a
// row of squares), the random values drawn; the board, the selection, the
// balls whose selection ended and the score after (-1: no line check ran).
// The core test presses through the handlers, the Qt test the real board.

#include <QList>
#include <QStringList>
#include <QTest>

#include "tests/support/board_play.h"

namespace orbilan {

// A press right of the board, in a row of squares.
inline constexpr int beside = 0;
inline const QPointF beside_twips(5600, 1200);

inline void moves_rows() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QList<int>>("presses");
  QTest::addColumn<QList<float>>("draws");
  QTest::addColumn<QStringList>("after");
  QTest::addColumn<int>("selected");
  QTest::addColumn<QList<int>>("deselected");  // balls whose selection ended
  QTest::addColumn<int>("score");              // -1: no line check ran

  // Row 10 always starts with a run of four: only a line check removes it.
  const char* run = "1111......";
  const QStringList two = board_of({{2, ".2"}, {4, ".........3"}, {10, run}});

  QTest::newRow("select a ball") << two << QList<int>{12} << QList<float>{} << two << 12
                                 << QList<int>{} << -1;
  QTest::newRow("select another ball")
      << two << QList<int>{12, 40} << QList<float>{} << two << 40 << QList<int>{12} << -1;
  QTest::newRow("press on the selected ball")
      << two << QList<int>{12, 12} << QList<float>{} << two << 12 << QList<int>{} << -1;
  QTest::newRow("press on an empty square, nothing selected")
      << two << QList<int>{55} << QList<float>{} << two << 0 << QList<int>{} << -1;
  QTest::newRow("press beside the board while selected")
      << two << QList<int>{12, beside} << QList<float>{} << two << 12 << QList<int>{} << -1;

  // The first new ball lengthens the run to five: the check comes after the
  // new balls, and scores 50.
  QTest::newRow("move to an empty square")
      << two << QList<int>{12, 87}
      << QList<float>{draw_for_cell(95), draw_for_colour(1), draw_for_cell(1), draw_for_colour(3),
                      draw_for_cell(2),  draw_for_colour(4), draw_for_cell(3), draw_for_colour(3),
                      draw_for_cell(4),  draw_for_colour(4)}
      << board_of({{1, "3434"}, {4, ".........3"}, {9, "......2"}}) << 0 << QList<int>{12} << 50;

  // Square 100 lies behind two full rows and the rest of row 10.
  const QStringList walled =
      board_of({{1, "3"}, {8, "4343434343"}, {9, "4343434343"}, {10, "111134343."}});
  QTest::newRow("move behind a wall of balls")
      << walled << QList<int>{1, 100}
      << QList<float>{draw_for_cell(21), draw_for_colour(1), draw_for_cell(23), draw_for_colour(2),
                      draw_for_cell(25), draw_for_colour(1), draw_for_cell(27), draw_for_colour(2),
                      draw_for_cell(29), draw_for_colour(1)}
      << board_of({{3, "1.2.1.2.1."}, {8, "4343434343"}, {9, "4343434343"}, {10, "....343433"}})
      << 0 << QList<int>{1} << 40;
}

}  // namespace orbilan
