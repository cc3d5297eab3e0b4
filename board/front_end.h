#pragma once
// What the game's rules ask of the front end that shows them: the modal boxes
// and the opening and closing of windows. The Qt front end implements both with
// real windows; tests, benchmarks and fuzz targets with scripts.

#include <string>

namespace orbilan {

// Message box styles the game uses.
inline constexpr int stop_icon_style = 16;  // a stop icon and a single OK button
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

}  // namespace orbilan
