#pragma once
// The Scores window as its rules see it: every recorded game, best score
// first, in three columns (Name, Score, Time), built once by the load step
// and fixed until the window closes.

#include <array>
#include <cstddef>

#include "board/controls.h"
#include "board/front_end.h"

namespace orbilan {

class Scores {
 public:
  Scores(WindowOpener& opener, Dialogs& dialogs);

  // Label1, Label2 and Label3, the Name, Score and Time columns: the header,
  // then one line per listed game, each line ended by a line feed and a
  // carriage return.
  std::array<Label, 3> columns{{{"Name"}, {"Score"}, {"Time"}}};
  CommandButton Command1{"OK"};
  // How many games the columns list.
  std::size_t listed = 0;

  // Reads the score file, orders it and lists every game with points. A file
  // that could not be read to its end lists what was read of it; a trailing
  // fragment adds no line. A file longer than the reading takes, which no
  // player's games make, lists its first records and says so in a box.
  void Form_Load();
  void Command1_Click();

 private:
  WindowOpener& opener_;
  Dialogs& dialogs_;
};

}  // namespace orbilan
