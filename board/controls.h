#pragma once
// The controls of the game's windows as plain data: shapes, labels, frames,
// buttons, boxes, the colour list and the timer. The Qt front end paints from this data and copies
// it into its widgets; the rules only ever read and write the data.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

inline constexpr Colour menu_text = system_colour(7);
inline constexpr Colour window_text = system_colour(8);  // a shape's default border

// Where a caption breaks its line: a line feed, then a carriage return.
inline constexpr std::string_view line_break = "\n\r";

enum class Outline { Rectangle, Circle };

// A lightweight shape: drawn by its window, takes no mouse input. Positions and
// sizes are twips in the window's client area.
struct Shape {
  Outline outline = Outline::Rectangle;
  bool Visible = false;
  Colour BackColor = 0;
  Colour BorderColor = window_text;
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  int drawing_order = 0;  // shapes with a larger number are drawn later, on top

  bool operator==(const Shape&) const = default;
};

struct Label {
  std::string Caption;
};

struct Frame {
  std::string Caption;
};

struct CommandButton {
  std::string Caption;
};

// One of a group of option buttons: exactly one of the group has Value set.
struct OptionButton {
  std::string Caption;
  bool Value = false;
};

struct TextBox {
  std::string Text;
};

// A combo box: an edit field over a list. ListIndex is the position of the
// selected entry, -1 while none is.
struct ComboBox {
  std::vector<std::string> List;
  int ListIndex = -1;
  Colour BackColor = 0;
};

struct Timer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds
};

}  // namespace orbilan
