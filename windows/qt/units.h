#pragma once
// The one place where the game's units meet Qt's: twips and logical pixels
// (15 twips each; Qt's device-pixel ratio takes care of HiDPI screens), the
// window system's colour values and captions with their line breaks.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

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

// A colour value as Qt paints it; the desktop scheme's colours come from the
// application's palette.
QColor to_qcolor(Colour colour);

// A caption as a widget shows it: the game joins lines with a line feed and a
// carriage return, and each such pair is one line break on screen. When
// asked, also where each line of the result starts.
QString to_display(const std::string& caption, std::vector<qsizetype>* line_starts = nullptr);

}  // namespace orbilan
