#pragma once
// What the press probes share: the play they both make on a board of so many
// balls, the real road of one press (into the window as the window system
// hands it over, through the paint, to the backing store's flush) and of one
// tick of the clock (from the event loop's timer event to the flush), and the
// count of the pixels that they paint.
//
// Each measured event runs inside one of the orbilan_measured_* functions, so
// that callgrind collects exactly those (--toggle-collect=orbilan_measured_*).

#include <QPoint>
#include <string>
#include <vector>

#include "board/controls.h"

class QTimer;
class QWidget;

namespace orbilan {

class Orbilan2;

// What the player waits for: three kinds of press on the board, and a tick
// of the clock.
enum class EventKind { select, move, nothing, tick };
inline constexpr int event_kinds = 4;
const char* name_of(EventKind kind);

// What one cell shows.
struct CellLook {
  Colour square_back = 0;
  Colour square_border = 0;
  bool ball = false;
  Colour ball_back = 0;
  Colour ball_border = 0;
  bool operator==(const CellLook& other) const = default;
};
using BoardLook = std::vector<CellLook>;  // element n for cell n; element 0 unused

// One press of the play: where it falls on the board (pixels), and what each
// changed cell shows after it, as the game's rules have it.
struct Press {
  EventKind kind;
  QPoint pixel;
  std::vector<std::pair<int, CellLook>> changes;
};

// A round starts from the same board of `balls` balls, no ball selected, and
// presses an empty square, a ball, the line between two squares, beside the
// squares and an empty square: a press that changes nothing, a select,
// two presses that change nothing and a move. Then the clock ticks once.
// The first rounds fill Qt's caches and are not counted.
struct Play {
  int balls = 0;
  int warm_up = 0;
  BoardLook start;
  std::vector<std::vector<Press>> rounds;
};
// The play worked out on the game's rules with the game's random source.
Play make_play(int balls, int warm_up, int rounds);
// The play a probe's command line asks for: BALLS [ROUNDS] (20 and 8 by
// default), after two rounds of warming up.
Play play_of(int argc, char* argv[]);
// The board each round starts from, written into the game's shapes.
void set_start(Orbilan2& game, int balls);
BoardLook look_of(const Orbilan2& game);

// What one event cost: the device pixels painted, and the time from the
// event handed over to the frame flushed.
struct EventCost {
  long pixels = 0;
  long nanoseconds = 0;
};

// Per kind, the events measured and what they cost together.
struct Tally {
  long events[event_kinds] = {};
  long pixels[event_kinds] = {};
  long nanoseconds[event_kinds] = {};
  void add(EventKind kind, EventCost cost) {
    ++events[static_cast<int>(kind)];
    pixels[static_cast<int>(kind)] += cost.pixels;
    nanoseconds[static_cast<int>(kind)] += cost.nanoseconds;
  }
  // One line per kind: "select events 8 pixels 17424 ns 1234567".
  std::string report() const;
};

// From now on, counts the device pixels of every paint event of every widget.
void count_painted_pixels();

// A press of the left button at `pixel` of `board` through the window
// system's road, then everything it leaves to do until the frame is on
// screen; collected by callgrind when `measured`. The release follows,
// never collected.
EventCost press(EventKind kind, QWidget& board, QPoint pixel, bool measured);
// A tick of `timer` as the event loop hands it over, then everything it
// leaves to do until the frame is on screen; collected when `measured`.
// The timer runs, with an interval long enough that it never fires itself.
EventCost tick(QTimer& timer, bool measured);
// After an event of that kind: `milliseconds` of the event loop, in which a
// screen reader that listens asks the game about what the event told it and
// the game answers; collected by callgrind when `measured`.
void answer_questions(EventKind kind, int milliseconds, bool measured);
// An interval that a timer of the probes never reaches.
inline constexpr int never_ms = 24 * 3600 * 1000;

// Everything due until the window's frame is flushed.
void settle();

}  // namespace orbilan
