#pragma once
// The About window: the product and its authors. It has no button; the
// player closes it with the frame's close box.

#include <QWidget>
#include <string>

#include "board/controls.h"

class QLabel;

namespace orbilan {

// Who the About window names. The addresses and the number lie in the ranges
// kept for examples, so they reach no one. The home page is written without
// its scheme so that its line fits the label's width.
inline constexpr const char* home_page = "orbilan.example";
inline constexpr const char* author_name = "The Orbilan team";
inline constexpr const char* author_email = "team@orbilan.example";
inline constexpr const char* author_phone = "+1 202 555 0142";

class AboutWindow final : public QWidget {
  Q_OBJECT

 public:
  AboutWindow();

  // The captions as the window's load step builds them, lines joined by a
  // line feed and a carriage return.
  Label Label1;
  Label Label2;

 private:
  void Form_Load();
};

}  // namespace orbilan
