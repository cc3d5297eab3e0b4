#pragma once
// The main window of the game as its rules see it: the board's shapes, the
// labels and the clock's timer as data, the game state, and one handler per
// event. The Qt window (windows/qt/main_window) turns its events into calls of
// these handlers and then paints from the data.

#include <array>
#include <cstdint>

#include "board/controls.h"
#include "board/front_end.h"
#include "board/random.h"
#include "board/settings.h"

namespace orbilan {

class ScoreFile;

// The four ball colours; a ball's code is the position of its colour here.
inline constexpr std::array<Colour, 5> ball_colours = {0, RGB(20, 120, 30), RGB(20, 120, 130),
                                                       RGB(120, 120, 30), RGB(120, 20, 130)};

// A ball colour's code: its position in ball_colours, or 0 for a colour that
// is none of the four.
constexpr std::int16_t ball_code(Colour colour) {
  for (std::int16_t code = 1; code <= 4; ++code)
    if (ball_colours[static_cast<std::size_t>(code)] == colour) return code;
  return 0;
}

// Where cell n (1 to 100) lies on the board: ten cells a row, rows and
// columns counted from 1 at the top left.
constexpr int row_of(int cell) { return (cell - 1) / 10 + 1; }
constexpr int column_of(int cell) { return (cell - 1) % 10 + 1; }

inline constexpr Colour white = RGB(255, 255, 255);
inline constexpr Colour black = RGB(0, 0, 0);

// What a press beside the squares yields from coord.
inline constexpr std::int16_t beside_the_board = 111;

// The line check's snapshot: grid[row - 1][column] holds the colour code of
// the ball of that cell, or 0.
using Grid = std::array<std::array<std::int16_t, 11>, 11>;

class Orbilan2 {
 public:
  // The window's collaborators: the settings it reads, the modal boxes, the
  // random source, the opener of secondary windows and the score file. All
  // outlive it.
  Orbilan2(Module1& settings, Boxes& boxes, RandomSource& random, WindowOpener& opener,
           ScoreFile& score_file);

  // The window and its controls, as data. Element 0 of each shape array is
  // the design-time template; elements 1..100 are made from it at load.
  float Width = 0;  // outer size, twips
  float Height = 0;
  std::array<Shape, 101> Shape1;  // the squares: element n lies under cell n
  std::array<Shape, 101> Shape2;  // the balls: cell n is occupied while Shape2[n] is visible
  Label Label1{"Score: 0"};
  Label Label2{"Time: 00:00"};
  Timer Timer1{false, 1000};

  // The state of the game.
  float cell_x[11][11] = {};
  float cell_y[11][11] = {};
  std::int16_t loop_i = 0;
  std::int16_t loop_j = 0;
  std::int16_t score = 0;
  std::int16_t clicked_cell = 0;
  std::int16_t new_cell = 0;
  std::int16_t selected_cell = 0;
  std::int16_t turn_balls = 0;
  std::int16_t seconds = 0;
  std::int16_t minutes = 0;

  // Board, layout and hit test (board/main_form.cpp).
  void Form_Load();
  void Form_Activate();
  std::int16_t coord(float X, float Y);

  // Moves, new balls and game over (board/moves.cpp).
  void Form_MouseDown(int Button, int Shift, float X, float Y);
  bool add_ball();
  void paint_ball();

  // Runs and points (board/line_check.cpp).
  void check_lines();
  void check_rows(const Grid& grid, std::int16_t colour);
  void check_columns(const Grid& grid, std::int16_t colour);

  // New Game and the clock (board/new_game.cpp).
  void Command1_Click();
  void New_Game_Click();
  void Timer1_Timer();

  // End Game (scores/end_game.cpp).
  void Command2_Click();

  // The menu commands (windows/menus.cpp); New Game is New_Game_Click above.
  void Exit_Click();
  void Options_Click();
  void score_mnu_Click();
  void How_to_play_Click();
  void About_us_Click();

  // Brings a shape to the front of the drawing order (ZOrder 0).
  void ZOrder(Shape& shape);

  Module1& settings() { return settings_; }

 private:
  // Score, clock, labels and board back to a game not yet begun.
  void clear_game();
  void add_points(int points);
  // One row or column of the snapshot, `line[k]` describing cell
  // first_cell + k * step: closes its runs of `colour`, scores and hides them.
  void check_line(const std::array<std::int16_t, 10>& line, int first_cell, int step,
                  std::int16_t colour);

  Module1& settings_;
  Boxes& boxes_;
  RandomSource& random_;
  WindowOpener& opener_;
  ScoreFile& score_file_;
  int last_drawing_order_ = 0;
};

}  // namespace orbilan
