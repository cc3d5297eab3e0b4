#pragma once
// The board as a screen reader sees it: a table of 10 rows and 10 columns,
// one cell per square, named by what it holds ("green ball", "empty"), the
// selected ball's cell selected and the keyboard cursor's cell focused. The
// board tells screen readers when squares change, when a ball is selected
// and when the cursor moves.

class QAccessibleEvent;

namespace orbilan {

class BoardView;

// Makes the board known to screen readers as that table; called once the
// board is made.
void install_board_accessibility(BoardView& board);

// Tells what changed on the board since it was last told: each square whose
// contents changed, the table's changed range, and a selection that moved.
void announce_board_changes(BoardView& board);
// Tells that the cursor's square is the focused cell, while the board has
// the keyboard focus.
void announce_cursor_square(BoardView& board);

// Where the board's accessibility events go: to the screen readers (null,
// the default), or to a recorder of a test, which then gets them whether or
// not a screen reader listens.
using BoardEventSink = void (*)(QAccessibleEvent* event);
void set_board_event_sink(BoardEventSink sink);

}  // namespace orbilan
