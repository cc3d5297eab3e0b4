#pragma once
// What the game's rules use of a window toolkit, as plain data and two small
// interfaces. The Qt front end (windows/) paints from this data and implements
// the interfaces; tests implement them with scripts.

#include <cstdint>
#include <string>

namespace orbilan {

// A colour as the window system keeps it: red + 256 * green + 65536 * blue.
// A value with the top bit set names a colour of the desktop scheme instead;
// the front end looks it up when it paints.
using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue) {
  return static_cast<Colour>(red) + 256u * static_cast<Colour>(green) +
         65536u * static_cast<Colour>(blue);
}
constexpr Colour system_colour(int number) { return 0x80000000u | static_cast<Colour>(number); }
constexpr bool is_system_colour(Colour colour) { return (colour & 0x80000000u) != 0; }

inline constexpr Colour vbMenuText = system_colour(7);
inline constexpr Colour vbWindowText = system_colour(8);  // a shape's default border

enum class Outline { Rectangle, Circle };

// A lightweight shape: drawn by its window, takes no mouse input. Positions and
// sizes are twips in the window's client area.
struct Shape {
  Outline outline = Outline::Rectangle;
  bool Visible = false;
  Colour BackColor = 0;
  Colour BorderColor = vbWindowText;
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  int drawing_order = 0;  // shapes with a larger number are drawn later, on top
};

struct Label {
  std::string Caption;
};

struct Timer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds
};

// Message box styles the game uses.
inline constexpr int vbCritical = 16;  // a stop icon and a single OK button

// The modal boxes. Each call holds its caller until the player closes the box.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
  // The text entered, or an empty text when the player cancels.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& default_text) = 0;
};

// The secondary windows that the main window's rules open. The opener applies
// the placement rule and shows the window modeless.
enum class Form { levels, Game_Options, Scores, how_to_play1, About1 };

class WindowOpener {
 public:
  virtual ~WindowOpener() = default;
  virtual void open(Form form) = 0;
};

}  // namespace orbilan
