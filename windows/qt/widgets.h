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
// A label that the keyboard reaches by Tab, for a window whose texts are all
// it has: framed as the style frames the focus while the keyboard is used.
QLabel* add_text_stop(QWidget* parent, const char* name, double left, double top, double width,
                      double height);
// A picture from the program's resources, which a screen reader reads as
// `words`. At natural size it keeps its top left corner; stretched it fills
// its box.
QLabel* add_picture(QWidget* parent, const char* name, const QString& resource,
                    const QString& words, double left, double top, double width, double height,
                    bool stretched = false);
// A rule: a bar in the text colour that fills its whole box, placed by the
// caller. The line a frame draws for itself runs along its box's top edge and
// loses half its thickness on a HiDPI screen. Screen readers do not see it:
// it only separates what they read anyway.
QFrame* add_rule(QWidget* parent, const char* name);
// A one-pixel horizontal rule from (left, top) to (right, top).
QFrame* add_line(QWidget* parent, const char* name, double left, double top, double right);
QGroupBox* add_frame(QWidget* parent, const char* name, const QString& caption, double left,
                     double top, double width, double height);
QPushButton* add_button(QWidget* parent, const char* name, const QString& caption, double left,
                        double top, double width, double height);

// Escape closes the window as its close box does: the window's close
// handler runs, as for a click on the box.
void close_by_escape(QWidget& window);

// The program's pictures, compiled into it.
inline constexpr const char* icon_picture = ":/windows/pictures/icon.ico";
inline constexpr const char* board_before_picture = ":/windows/pictures/board_before.gif";
inline constexpr const char* board_after_picture = ":/windows/pictures/board_after.gif";
inline constexpr const char* smiling_face_picture = ":/windows/pictures/smiling_face.gif";
inline constexpr const char* portrait_picture = ":/windows/pictures/portrait.jpg";
// What each picture shows, for a screen reader.
inline constexpr const char* icon_words = "The game's icon: a red, a green and a blue ball";
inline constexpr const char* board_before_words =
    "Part of the board: five green balls side by side in the middle row, olive and purple balls "
    "around them";
inline constexpr const char* board_after_words =
    "The same part of the board after the five green balls have vanished; the other balls stay";
inline constexpr const char* smiling_face_words = "A yellow smiling face";
inline constexpr const char* portrait_words = "A portrait of the author";

}  // namespace orbilan
