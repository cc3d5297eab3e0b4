#pragma once
// The one place where the game's units meet Qt's: twips and logical pixels
// (15 twips each; Qt's device-pixel ratio takes care of HiDPI screens), the
// window system's colour values and captions with their line breaks.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <string_view>

#include "board/controls.h"

namespace orbilan {

inline constexpr double twips_per_pixel = 15.0;

// Twips to whole logical pixels, for placing widgets.
int to_pixels(double twips);
QRect to_pixels(double left, double top, double width, double height);
// The whole logical pixels that a rectangle given in twips touches.
QRect covering_pixels(double left, double top, double width, double height);
// Logical pixels to twips, for mouse positions.
float to_twips(double pixels);
// A painter scale that lets the board be drawn in twips.
inline constexpr double pixels_per_twip = 1.0 / twips_per_pixel;

// A colour value as Qt paints it. The desktop scheme's colours that the board
// uses (menu text, window text) are taken as a classic light scheme has them,
// black, whatever the desktop's palette: the board's gray squares and the
// selected ball's white border were drawn against black borders.
QColor to_qcolor(Colour colour);
// The colour value that paints as this one: a scheme colour's is black's.
Colour painted_colour(Colour colour);

// How far apart two colours stand for a reader: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double contrast_ratio(const QColor& a, const QColor& b);
// `text` if it reads well on `background` (4.5:1 or more), else black or
// white, whichever reads better there.
QColor readable_on(const QColor& background, const QColor& text);

// A caption as a widget shows it: the game joins lines with a line feed and a
// carriage return, and each such pair is one line break on screen.
QString to_display(std::string_view caption);

}  // namespace orbilan
