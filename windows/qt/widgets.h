#pragma once
// The controls the game's windows are built from, each placed at an absolute
// position given in twips within its parent's client area, named as the game
// names it.

#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace orbilan {

// The game's windows are laid out for an 8-point face: every window and box
// of the game shows the desktop's sans-serif face at that size, so that the
// texts fit their controls. The size holds when the desktop later sets a
// font of its own on the application.
void use_game_font();
// A window of the game that is not the active one shows its texts in the
// colours of the active one, as the game's windows always have; the desktop
// still chooses those colours.
void use_game_palette();

// A label of plain text, top-left aligned, breaking its text at blanks when
// `wrap` is set.
QLabel* add_label(QWidget* parent, const char* name, double left, double top, double width,
                  double height, bool wrap);
// A picture from the program's resources. At natural size it keeps its top
// left corner; stretched it fills its box.
QLabel* add_picture(QWidget* parent, const char* name, const QString& resource, double left,
                    double top, double width, double height, bool stretched = false);
// A rule: a bar in the text colour that fills its whole box, placed by the
// caller. The line a frame draws for itself runs along its box's top edge and
// loses half its thickness on a HiDPI screen.
QFrame* add_rule(QWidget* parent, const char* name);
// A one-pixel horizontal rule from (left, top) to (right, top).
QFrame* add_line(QWidget* parent, const char* name, double left, double top, double right);
QGroupBox* add_frame(QWidget* parent, const char* name, const QString& caption, double left,
                     double top, double width, double height);
QPushButton* add_button(QWidget* parent, const char* name, const QString& caption, double left,
                        double top, double width, double height);

// The program's pictures, compiled into it.
inline constexpr const char* icon_picture = ":/windows/pictures/icon.ico";
inline constexpr const char* board_before_picture = ":/windows/pictures/board_before.gif";
inline constexpr const char* board_after_picture = ":/windows/pictures/board_after.gif";
inline constexpr const char* smiling_face_picture = ":/windows/pictures/smiling_face.gif";
inline constexpr const char* portrait_picture = ":/windows/pictures/portrait.jpg";

}  // namespace orbilan
