#include "board/cell_contents.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "board/main_form.h"

namespace orbilan {

namespace {

constexpr int side = 10;
constexpr int other_colour = 5;

// The plain word for each ball colour code, in the order of ball_colours:
// RGB(20, 120, 30), (20, 120, 130), (120, 120, 30) and (120, 20, 130).
constexpr std::array<const char*, 5> colour_names = {"", "green", "teal", "olive", "purple"};

// A square's ball as BoardHeard keeps it: 0 for none, 1 to 4 for the four
// colours, other_colour for any other.
int colour_code(const Shape& ball) {
  if (!ball.Visible) return 0;
  const std::int16_t code = ball_code(ball.BackColor);
  return code == 0 ? other_colour : code;
}

// "green" or, for a colour that is none of the four, "ball".
std::string colour_word(int code) {
  return code == other_colour ? "ball" : colour_names[static_cast<std::size_t>(code)];
}
// "green ball" or, for a colour that is none of the four, "ball".
std::string ball_words(int code) {
  return code == other_colour ? "ball" : colour_word(code) + " ball";
}

std::string place(int cell) {
  return "row " + std::to_string(row_of(cell)) + ", column " + std::to_string(column_of(cell));
}

// Balls of one colour that vanished side by side: cells first, first + step,
// ..., `length` of them.
struct Stretch {
  int first;
  int step;
  int length;
  bool covers(int cell) const {
    for (int k = 0; k < length; ++k)
      if (first + k * step == cell) return true;
    return false;
  }
};

// The vanished balls (colour per cell, 0 where none vanished) as stretches of
// one colour in a row or a column and single balls, in the order of their
// first cells. A run that crosses another is told as both; of two stretches
// side by side in parallel lines, the cells they share with the other way
// (rows first on a tie) are not told again.
std::string vanished_words(const std::array<int, 101>& gone) {
  std::vector<Stretch> rows;
  std::vector<Stretch> columns;
  for (int line = 1; line <= side; ++line) {
    for (const bool across : {true, false}) {
      const int step = across ? 1 : side;
      const int start = across ? (line - 1) * side + 1 : line;
      int k = 0;
      while (k < side) {
        const int cell = start + k * step;
        int length = 1;
        while (gone[cell] != 0 && k + length < side) {
          const int next = cell + length * step;
          if (gone[next] != gone[cell]) break;
          ++length;
        }
        if (gone[cell] != 0 && length >= 2)
          (across ? rows : columns).push_back(Stretch{cell, step, length});
        k += length;
      }
    }
  }
  // A stretch whose every cell lies in a stretch of the other way at least as
  // long (strictly longer, for a row) is those stretches told again.
  const auto told_by = [](const Stretch& stretch, const std::vector<Stretch>& others,
                          bool tie_counts) {
    for (int k = 0; k < stretch.length; ++k) {
      const int cell = stretch.first + k * stretch.step;
      const bool covered = std::any_of(others.begin(), others.end(), [&](const Stretch& other) {
        return other.covers(cell) &&
               (other.length > stretch.length || (tie_counts && other.length == stretch.length));
      });
      if (!covered) return false;
    }
    return true;
  };
  std::vector<Stretch> kept;
  for (const Stretch& row : rows)
    if (!told_by(row, columns, false)) kept.push_back(row);
  for (const Stretch& column : columns)
    if (!told_by(column, rows, true)) kept.push_back(column);
  for (int cell = 1; cell <= 100; ++cell) {
    const bool in_stretch =
        std::any_of(kept.begin(), kept.end(), [cell](const Stretch& s) { return s.covers(cell); });
    if (gone[cell] != 0 && !in_stretch) kept.push_back(Stretch{cell, 1, 1});
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Stretch& a, const Stretch& b) { return a.first < b.first; });

  std::string words;
  for (const Stretch& stretch : kept) {
    if (!words.empty()) words += "; ";
    const int last = stretch.first + (stretch.length - 1) * stretch.step;
    words += colour_word(gone[stretch.first]);
    if (stretch.length == 1)
      words += " at " + place(stretch.first);
    else if (stretch.step == 1)
      words += " in row " + std::to_string(row_of(stretch.first)) + ", columns " +
               std::to_string(column_of(stretch.first)) + " to " + std::to_string(column_of(last));
    else
      words += " in column " + std::to_string(column_of(stretch.first)) + ", rows " +
               std::to_string(row_of(stretch.first)) + " to " + std::to_string(row_of(last));
  }
  return words;
}

void add_sentence(std::string& report, std::string sentence) {
  if (!report.empty()) report += ' ';
  sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
  report += sentence + '.';
}

}  // namespace

std::string cell_contents(const Orbilan2& game, int cell) {
  const int code = colour_code(game.Shape2[static_cast<std::size_t>(cell)]);
  return code == 0 ? "empty" : ball_words(code);
}

BoardHeard board_heard(const Orbilan2& game) {
  BoardHeard heard;
  for (std::size_t cell = 1; cell <= 100; ++cell)
    heard.balls[cell] = colour_code(game.Shape2[cell]);
  heard.selected = game.selected_cell;
  heard.score = game.score;
  heard.clock_running = game.Timer1.Enabled;
  return heard;
}

std::string move_report(const BoardHeard& before, const Orbilan2& game) {
  const BoardHeard after = board_heard(game);
  // The board as the move left it, before its new balls and its line check:
  // what the turn's changes are measured against.
  std::array<int, 101> moved = before.balls;
  std::string report;
  const int from = before.selected;
  const int to = game.clicked_cell;
  if (from >= 1 && from <= 100 && after.selected == 0 && to >= 1 && to <= 100 &&
      before.balls[static_cast<std::size_t>(to)] == 0) {
    moved[static_cast<std::size_t>(to)] = moved[static_cast<std::size_t>(from)];
    moved[static_cast<std::size_t>(from)] = 0;
    add_sentence(report, ball_words(moved[static_cast<std::size_t>(to)]) + " to " + place(to));
  }
  std::string fresh;
  int fresh_count = 0;
  std::array<int, 101> gone{};
  for (std::size_t cell = 1; cell <= 100; ++cell) {
    if (moved[cell] == 0 && after.balls[cell] != 0) {
      fresh += (fresh.empty() ? "" : "; ") + colour_word(after.balls[cell]) + " at " +
               place(static_cast<int>(cell));
      ++fresh_count;
    }
    if (moved[cell] != 0 && after.balls[cell] == 0) gone[cell] = moved[cell];
  }
  if (fresh_count > 0)
    add_sentence(report, (fresh_count == 1 ? "new ball: " : "new balls: ") + fresh);
  const std::string vanished = vanished_words(gone);
  if (!vanished.empty()) add_sentence(report, "gone: " + vanished);
  if (after.score != before.score) add_sentence(report, "score " + std::to_string(after.score));
  if (before.clock_running && !after.clock_running) add_sentence(report, "Game Over");
  return report;
}

}  // namespace orbilan
