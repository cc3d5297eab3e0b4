#pragma once
// The focus shows where the keyboard is used, and only there. A window in
// which a key is pressed, or that opens while the keyboard is in use, shows
// where its focus is (the style's focus frame on a button or a box, the
// board's cursor frame, the Scores list's row frame), from its first focus
// on; a mouse press in a window hides that again. A mouse player never sees
// a focus frame. Qt marks such a window with Qt::WA_KeyboardFocusChange,
// which the styles read; the game's own frames read it too.

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace orbilan {

// Whether `widget`'s focus shows: it has the focus, in a window where the
// keyboard is used.
bool focus_shown(const QWidget& widget);
// The style's focus frame around `rect` of `widget`, drawn on `background`.
void paint_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect,
                       const QColor& background);

// Starts watching the application's key and mouse presses; once is enough,
// and later calls do nothing.
void watch_keyboard_use();

}  // namespace orbilan
