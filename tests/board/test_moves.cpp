// Selecting and moving balls with the mouse, and what a move sets off: the
// turn's new balls, then one line check.

#include <QLabel>
#include <QTest>

#include "tests/support/board_play.h"
#include "tests/support/game_fixture.h"
#include "windows/qt/main_window.h"
#include "windows/qt/units.h"

using namespace orbilan;

namespace {

constexpr int beside = 0;  // a press right of the board, in a row of squares

}  // namespace

class Moves : public QObject {
  Q_OBJECT

 private slots:
  void press_data();
  void press();
};

void Moves::press_data() {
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

void Moves::press() {
  QFETCH(QStringList, before);
  QFETCH(QList<int>, presses);
  QFETCH(QList<float>, draws);
  QFETCH(QStringList, after);
  QFETCH(int, selected);
  QFETCH(QList<int>, deselected);
  QFETCH(int, score);

  GameFixture fixture({draws.begin(), draws.end()});
  Orbilan2& game = fixture.game();
  set_board(game, before);
  game.Label1.Caption = "untouched";
  const Shape& moved_from = game.Shape2[presses.first()];
  const Colour colour = moved_from.BackColor;

  for (const int cell : presses)
    ::press(*fixture.window, cell == beside ? pixel_at(5600, 1200) : centre_of(cell));

  QCOMPARE(board_text(game), after);
  QCOMPARE(game.selected_cell, selected);
  QCOMPARE(fixture.random.draws, int(draws.size()));
  for (int n = 1; n <= 100; ++n) {
    const Colour border = game.Shape2[n].BorderColor;
    if (n == selected)
      QCOMPARE(border, white);
    else if (deselected.contains(n))
      QCOMPARE(border, black);
    else  // never selected: the border it was made with
      QCOMPARE(border, menu_text);
  }
  if (selected == 0 && presses.size() == 2) {
    // The moved ball took the colour of the ball that was selected.
    QCOMPARE(game.Shape2[presses.last()].BackColor, colour);
    QVERIFY(!moved_from.Visible);
  }
  QCOMPARE(game.score, std::max(score, 0));
  QCOMPARE(game.Label1.Caption,
           score < 0 ? std::string("untouched") : "Score: " + std::to_string(score));
  QCOMPARE(fixture.window->findChild<QLabel*>("Label1")->text(), to_display(game.Label1.Caption));
}

QTEST_MAIN(Moves)
#include "test_moves.moc"
