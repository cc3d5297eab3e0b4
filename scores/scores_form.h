#pragma once
// The Scores window as its rules see it: every recorded game, best score
// first, in three columns (Name, Score, Time), listed once by the load step
// and fixed until the window closes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board/controls.h"
#include "board/front_end.h"
#include "scores/score_file.h"

namespace orbilan {

class Scores {
 public:
  Scores(WindowOpener& opener, Boxes& boxes);

  // Label1, Label2 and Label3, the Name, Score and Time columns. A caption
  // holds the column's header and the spacing below it; the games' lines
  // follow it in `text`.
  std::array<Label, 3> columns{{{"Name"}, {"Score"}, {"Time"}}};
  CommandButton Command1{"OK"};

  // Reads the score file, orders it and lists every game with points. A file
  // that could not be read to its end lists what was read of it; a trailing
  // fragment adds no line. A file longer than the reading takes, which no
  // player's games make, lists its first records and says so in a box.
  void Form_Load();
  void Command1_Click();

  // How many games the columns list, and the lines above the first: the
  // header and the blank line below it.
  std::size_t listed() const { return listed_.size(); }
  static constexpr std::size_t header_lines = 2;
  // A column's whole text: its caption, then one line per listed game, best
  // first, each ended by a line feed and a carriage return.
  std::string text(std::size_t column) const;
  // How many lines `text` holds: the header, the blank line below it and a
  // line per listed game.
  std::size_t line_count() const { return header_lines + listed(); }
  // Line k of a column's text, without its line break; empty past the last
  // line. A long file lists
  // thousands of games of which a window shows a few dozen, so each line is
  // made from its record only when it is shown: the list is what the load
  // step keeps, the records and their order.
  std::string line(std::size_t column, std::size_t k) const;

 private:
  // Appends listed game k's line in that column, without its line break.
  void append_game(std::size_t column, std::size_t k, std::string& text) const;

  WindowOpener& opener_;
  Boxes& boxes_;
  // The file's records as they were read, in one block, and the place in it
  // of each listed game, top line first.
  RecordBuffer records_;
  std::vector<std::uint32_t> listed_;
};

}  // namespace orbilan
