#pragma once
// The board as a screen reader sees it: a table of 10 rows and 10 columns,
// one cell per square, named by what it holds ("green ball", "empty"), the
// selected ball's cell selected and the keyboard cursor's cell focused; and
// what the board tells screen readers as the game goes.

#include <QAccessible>
#include <optional>

#include "board/cell_contents.h"
#include "board/qt/screen_readers.h"

class QWidget;

namespace orbilan {

class BoardView;

// Makes the board known to screen readers as that table; called once the
// board is made.
void install_board_accessibility(BoardView& board);

// Tells screen readers where the cursor is, which ball is selected, and
// after a press what it did: the move's result in words (move_report),
// spoken as news of the board's window. A screen reader reads a square's
// contents from its cell when it comes to it.
class BoardVoice {
 public:
  // `window` is the board's top-level window; it and `readers` outlive the
  // voice.
  BoardVoice(BoardView& board, QWidget& window, ScreenReaders& readers);

  // After the board is shown anew: a selection that moved, and when
  // `pressed`, what the press on the board did since the board was last
  // told.
  void tell_changes(bool pressed);
  // The cursor's square as the focused cell, while the board has the
  // keyboard focus.
  void tell_cursor();

 private:
  void tell_selection(int cell, QAccessible::Event type);

  BoardView& board_;
  Announcer announcer_;
  // The board as screen readers were last told of it; none while nobody
  // listened.
  std::optional<BoardHeard> heard_;
};

}  // namespace orbilan
