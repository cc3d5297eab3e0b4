#pragma once
// What the game's rules ask of the front end that shows them: the modal boxes,
// the opening and closing of windows, and the passing of time while the score
// file is locked by another copy of the game. The Qt front end implements them
// with real windows; tests, benchmarks and fuzz targets with scripts.

#include <chrono>
#include <string>

namespace orbilan {

// Message box styles the game uses.
inline constexpr int stop_icon_style = 16;  // a stop icon and a single OK button
// An exclamation mark and a single OK button: a warning that something the
// player sees is not all there is, where nothing the player did went wrong.
inline constexpr int warning_icon_style = 48;
// An information icon and a single OK button: for news that is no error.
inline constexpr int information_icon_style = 64;

// The modal boxes. Each call holds its caller until the player closes the box.
class Boxes {
 public:
  virtual ~Boxes() = default;
  virtual void MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
  // The text entered, or an empty text when the player cancels.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& default_text) = 0;
};

// The game's windows: the five secondary windows that the rules open, and
// the main window, which the rules only close (Exit).
enum class Form { levels, Game_Options, Scores, how_to_play1, About1, Orbilan2 };

class WindowOpener {
 public:
  virtual ~WindowOpener() = default;
  // Makes the window of a secondary form if it is not open (its load step
  // runs then), applies the placement rule and shows it modeless, at the
  // front.
  virtual void open(Form form) = 0;
  // Closes the window as its close box does; a window that is not open stays
  // closed.
  virtual void close(Form form) = 0;
};

// How a handler passes the time while the score file is locked by another
// copy of the game. The game is one thread, and an operation on the file
// holds its handler as a modal box does; while it waits, the front end keeps
// the windows painted and answering, and holds off the player's input.
class LockWait {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~LockWait() = default;
  // The clock the wait is measured on.
  virtual Clock::time_point now() { return Clock::now(); }
  // The lock was refused: a wait begins, and lasts until end().
  virtual void begin() = 0;
  // Lets about `step` pass before the lock is asked for again.
  virtual void pause(std::chrono::milliseconds step) = 0;
  // The wait is over, whether the lock was had or not.
  virtual void end() = 0;
};

}  // namespace orbilan
