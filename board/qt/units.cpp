/*
 * Twips become pixels in two ways: rounded to nearest for placing widgets, and rounded outward for
 * the area a drawing touches. Colours pass through painted_colour before they reach Qt, and the
 * contrast functions work on the resulting QColor values.
 */
#include "board/qt/units.h"

#include <algorithm>
#include <cmath>

namespace orbilan {

int to_pixels(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

// Position and size are rounded separately: left 20 and width 20 give 1 and 1, ending at pixel 2,
// though 40 twips alone round to 3.
QRect to_pixels(double left, double top, double width, double height) {
  return QRect(to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height));
}

QRect covering_pixels(double left, double top, double width, double height) {
  const int x = static_cast<int>(std::floor(left / twips_per_pixel));
  const int y = static_cast<int>(std::floor(top / twips_per_pixel));
  // This constructor includes both corners, hence the - 1: left 20 and width 20 give floor(1.33) =
  // 1 and ceil(2.67) - 1 = 2, so pixels 1 and 2.
  return QRect(QPoint(x, y),
               QPoint(static_cast<int>(std::ceil((left + width) / twips_per_pixel)) - 1,
                      static_cast<int>(std::ceil((top + height) / twips_per_pixel)) - 1));
}

float to_twips(double pixels) { return static_cast<float>(pixels * twips_per_pixel); }

Colour painted_colour(Colour colour) {
  // Menu text and window text, the only scheme colours the game names, are
  // black in a classic light scheme; a dark desktop scheme would make every
  // border white, the selected ball's as well.
  return is_system_colour(colour) ? RGB(0, 0, 0) : colour;
}

QColor to_qcolor(Colour colour) {
  const Colour painted = painted_colour(colour);
  // Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
  return QColor(static_cast<int>(painted & 0xFF), static_cast<int>((painted >> 8) & 0xFF),
                static_cast<int>((painted >> 16) & 0xFF));
}

namespace {

double relative_luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

}  // namespace

double contrast_ratio(const QColor& a, const QColor& b) {
  const double la = relative_luminance(a);
  const double lb = relative_luminance(b);
  // Taking the larger luminance first makes the argument order irrelevant, and 0.05 keeps the
  // divisor above zero for black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& background, const QColor& text) {
  constexpr double readable = 4.5;
  if (contrast_ratio(background, text) >= readable) return text;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  // The two ratios multiply to 21, so the larger is at least about 4.58 and the fallback passes
  // the 4.5 test.
  return contrast_ratio(background, black) >= contrast_ratio(background, white) ? black : white;
}

QString to_display(std::string_view caption) {
  QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  return text.replace(QLatin1String(line_break.data(), static_cast<qsizetype>(line_break.size())),
                      QLatin1String("\n"));
}

}  // namespace orbilan
