// The new balls of a turn: where they land, their colours, game over, and
// the same balls in every run.

#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/support/board_play.h"
#include "tests/support/core_game.h"

using namespace orbilan;

namespace {

std::set<int> empty_cells(const Orbilan2& game) {
  std::set<int> cells;
  for (int n = 1; n <= 100; ++n)
    if (!game.Shape2[n].Visible) cells.insert(n);
  return cells;
}

bool is_ball_colour(Colour colour) {
  return std::find(ball_colours.begin() + 1, ball_colours.end(), colour) != ball_colours.end();
}

// The chi-square value that a true hypothesis exceeds with a chance of one in
// a thousand (Wilson and Hilferty's approximation).
double chi_square_limit(int degrees_of_freedom) {
  constexpr double z = 3.0902;  // the normal distribution's 0.999 quantile
  const double k = degrees_of_freedom;
  return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

double chi_square(const std::vector<double>& observed, const std::vector<double>& expected) {
  double sum = 0;
  for (std::size_t i = 0; i < observed.size(); ++i)
    sum += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
  return sum;
}

const std::string game_over = "MsgBox|Game Over|16|Game Over";

}  // namespace

class NewBalls : public QObject {
  Q_OBJECT

 private slots:
  void draws_are_redrawn_data();
  void draws_are_redrawn();
  void one_empty_square_takes_the_ball_data();
  void one_empty_square_takes_the_ball();
  void balls_land_on_empty_squares_in_the_four_colours();
  void game_over_with_two_squares_left();
  void exactly_five_squares_left_is_no_game_over();
  void same_presses_place_the_same_balls();
  void bottom_right_square_comes_up_half_as_often();
};

void NewBalls::draws_are_redrawn_data() {
  QTest::addColumn<QList<float>>("draws");
  QTest::addColumn<int>("cell");
  QTest::addColumn<int>("code");
  QTest::newRow("a cell draw of 0")
      << QList<float>{0.0f, 0.004f, draw_for_cell(6), draw_for_colour(1)} << 6 << 1;
  // Ball 7 stands, and ball 50 after the move.
  QTest::newRow("a draw of an occupied cell")
      << QList<float>{0.07f, 0.5f, draw_for_cell(8), draw_for_colour(2)} << 8 << 2;
  QTest::newRow("the cell a move emptied is free again")
      << QList<float>{draw_for_cell(40), draw_for_colour(3)} << 40 << 3;
  QTest::newRow("colour draws of 0 and 5 to 10")
      << QList<float>{draw_for_cell(9),  0.0f, 0.04f, 0.5f, 0.6f, 0.7f, 0.75f, 0.8f, 0.9f, 0.96f,
                      draw_for_colour(4)}
      << 9 << 4;
  // Exact halves go to the even neighbour: 12.5 is 12, 37.5 is 38, 2.5 is 2.
  QTest::newRow("exact halves") << QList<float>{0.125f, 0.25f} << 12 << 2;
  QTest::newRow("an exact half up") << QList<float>{0.375f, 0.35f} << 38 << 3;
  QTest::newRow("cell 100") << QList<float>{0.995f, 0.45f} << 100 << 4;
}

// One new ball per turn, after moving ball 40 to square 50.
void NewBalls::draws_are_redrawn() {
  QFETCH(QList<float>, draws);
  QFETCH(int, cell);
  QFETCH(int, code);
  CoreGame fixture({draws.begin(), draws.end()});
  Orbilan2& game = fixture.game();
  set_board(game, {"......x", "", "", ".........1"});
  game.turn_balls = 1;
  move(game, 40, 50);
  QCOMPARE(fixture.random.draws, int(draws.size()));
  QCOMPARE(game.new_cell, cell);
  QVERIFY(game.Shape2[cell].Visible);
  QCOMPARE(game.Shape2[cell].BackColor, ball_colours[code]);
  QCOMPARE(ball_count(game), 3);
}

void NewBalls::one_empty_square_takes_the_ball_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::newRow("square 1") << 1 << 55;
  QTest::newRow("square 50") << 50 << 1;
  QTest::newRow("square 100, drawn half as often") << 100 << 1;
}

// After the move the square the ball left is the only empty one; the
// generator's own draws must find it.
void NewBalls::one_empty_square_takes_the_ball() {
  QFETCH(int, from);
  QFETCH(int, to);
  CoreGame fixture;
  Orbilan2& game = fixture.game();
  set_board(game, board_of({}, 'x'));
  game.Shape2[to].Visible = false;
  game.turn_balls = 1;
  move(game, from, to);
  QCOMPARE(game.new_cell, from);
  QVERIFY(is_ball_colour(game.Shape2[from].BackColor));
  QCOMPARE(ball_count(game), 100);
  QVERIFY(fixture.boxes.shown.empty());
}

// Whole games on the generator's own draws, with runs never vanishing, until
// the board is full: every turn's new balls land on squares that were empty
// and take one of the four colours.
void NewBalls::balls_land_on_empty_squares_in_the_four_colours() {
  for (const int skipped : {0, 1, 1000}) {
    CoreGame fixture;
    Orbilan2& game = fixture.game();
    for (int i = 0; i < skipped; ++i) fixture.random.Rnd();
    fixture.settings.circles_to_delete = std::int16_t{11};
    set_board(game, {"1"});
    while (fixture.boxes.shown.empty()) {
      const std::set<int> empty = empty_cells(game);
      QVERIFY(empty.size() < 100);
      int from = 1;
      while (!game.Shape2[from].Visible) ++from;
      const int to = *empty.rbegin();
      const Colour colour = game.Shape2[from].BackColor;
      move(game, from, to);
      QCOMPARE(game.Shape2[to].BackColor, colour);

      std::set<int> free_for_new(empty);
      free_for_new.erase(to);
      free_for_new.insert(from);
      const std::set<int> now_empty = empty_cells(game);
      int placed = 0;
      for (const int n : free_for_new) {
        if (now_empty.count(n)) continue;
        ++placed;
        QVERIFY2(is_ball_colour(game.Shape2[n].BackColor), qPrintable(QString::number(n)));
      }
      for (const int n : now_empty) QVERIFY(free_for_new.count(n));
      QCOMPARE(placed, std::min<int>(5, free_for_new.size()));
    }
    QCOMPARE(fixture.boxes.shown, std::vector<std::string>{game_over});
    QCOMPARE(ball_count(game), 100);
  }
}

void NewBalls::game_over_with_two_squares_left() {
  // Ball 50 goes to square 3; squares 4 and 50 take the turn's first two
  // balls, which finish a run in row 1; the third finds no square.
  CoreGame fixture({draw_for_cell(4), draw_for_colour(1), draw_for_cell(50), draw_for_colour(2),
                    draw_for_cell(2), draw_for_colour(3), draw_for_cell(3), draw_for_colour(4),
                    draw_for_cell(4), draw_for_colour(1), draw_for_cell(5), draw_for_colour(2)});
  Orbilan2& game = fixture.game();
  set_board(game, board_of({{1, "11.."}, {5, "xxxxxxxxx1"}}, 'x'));
  game.Timer1.Enabled = true;

  QStringList seen_in_the_box;
  bool clock_on_in_the_box = false;
  fixture.boxes.while_open = [&] {
    seen_in_the_box = board_text(game);
    clock_on_in_the_box = game.Timer1.Enabled;
  };
  move(game, 50, 3);

  QCOMPARE(fixture.boxes.shown, std::vector<std::string>{game_over});
  QCOMPARE(fixture.random.draws, 4);
  // The box came before the clock stopped and before the line check.
  QVERIFY(clock_on_in_the_box);
  QCOMPARE(seen_in_the_box, board_of({{1, "1111"}, {5, "xxxxxxxxx2"}}, 'x'));
  QVERIFY(!game.Timer1.Enabled);
  QCOMPARE(board_text(game), board_of({{1, "...."}, {5, "xxxxxxxxx2"}}, 'x'));
  QCOMPARE(game.score, 40);
  QCOMPARE(game.Label1.Caption, "Score: 40");

  // The board stays live: the next move fills the freed squares and ends in
  // a second game over, the clock still off.
  fixture.boxes.while_open = nullptr;
  move(game, 5, 1);
  QCOMPARE(fixture.boxes.shown, (std::vector<std::string>{game_over, game_over}));
  QCOMPARE(board_text(game), board_of({{1, "x3412"}, {5, "xxxxxxxxx2"}}, 'x'));
  QVERIFY(!game.Timer1.Enabled);
}

void NewBalls::exactly_five_squares_left_is_no_game_over() {
  CoreGame fixture({draw_for_cell(1), draw_for_colour(2), draw_for_cell(3), draw_for_colour(3),
                    draw_for_cell(4), draw_for_colour(4), draw_for_cell(5), draw_for_colour(2),
                    draw_for_cell(6), draw_for_colour(3)});
  Orbilan2& game = fixture.game();
  set_board(game, board_of({{1, "1....."}}, 'x'));
  game.Timer1.Enabled = true;
  move(game, 1, 2);
  QVERIFY(fixture.boxes.shown.empty());
  QCOMPARE(fixture.random.draws, 10);
  QCOMPARE(board_text(game), board_of({{1, "213423"}}, 'x'));
  QVERIFY(game.Timer1.Enabled);
}

// Each fixture has a generator of its own in its starting state, as every
// run of the program does. The same presses must give the same game; a
// generator one draw further on must not.
void NewBalls::same_presses_place_the_same_balls() {
  const auto play = [](int skipped) {
    CoreGame fixture;
    for (int i = 0; i < skipped; ++i) fixture.random.Rnd();
    Orbilan2& game = fixture.game();
    set_board(game, {"1234"});
    QList<QStringList> boards;
    for (int turn = 0; turn < 8; ++turn) {
      int from = 1;
      while (!game.Shape2[from].Visible) ++from;
      move(game, from, *empty_cells(game).rbegin());
      boards << board_text(game);
    }
    return boards;
  };
  const QList<QStringList> first = play(0);
  QCOMPARE(play(0), first);
  QVERIFY(play(1) != first);
}

// Cells 1 to 99 each come up with a chance of 2/199 per placement and cell
// 100 with 1/199; the colours with 1/4 each.
void NewBalls::bottom_right_square_comes_up_half_as_often() {
  CoreGame fixture;
  Orbilan2& game = fixture.game();
  constexpr int placements = 199000;
  std::vector<double> cells(100, 0.0);
  std::vector<double> colours(4, 0.0);
  for (int i = 0; i < placements; ++i) {
    QVERIFY(!game.add_ball());
    QVERIFY(game.new_cell >= 1 && game.new_cell <= 100);
    cells[game.new_cell - 1] += 1;
    const auto code = std::find(ball_colours.begin() + 1, ball_colours.end(),
                                game.Shape2[game.new_cell].BackColor) -
                      ball_colours.begin();
    QVERIFY(code >= 1 && code <= 4);
    colours[code - 1] += 1;
    game.Shape2[game.new_cell].Visible = false;
  }

  std::vector<double> expected(100, placements * 2.0 / 199);
  expected[99] = placements / 199.0;
  QVERIFY2(chi_square(cells, expected) < chi_square_limit(99),
           qPrintable(QString("cell 100 came up %1 times").arg(cells[99])));
  // The test tells the two apart: against all squares alike it fails.
  const std::vector<double> alike(100, placements / 100.0);
  QVERIFY(chi_square(cells, alike) > chi_square_limit(99));

  QVERIFY(chi_square(colours, std::vector<double>(4, placements / 4.0)) < chi_square_limit(3));
}

QTEST_GUILESS_MAIN(NewBalls)
#include "test_new_balls.moc"
