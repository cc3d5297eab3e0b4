#include "windows/qt/units.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace orbilan {

int to_pixels(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

QRect to_pixels(double left, double top, double width, double height) {
  return QRect(to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height));
}

QRect covering_pixels(double left, double top, double width, double height) {
  const int x = static_cast<int>(std::floor(left / twips_per_pixel));
  const int y = static_cast<int>(std::floor(top / twips_per_pixel));
  return QRect(QPoint(x, y),
               QPoint(static_cast<int>(std::ceil((left + width) / twips_per_pixel)) - 1,
                      static_cast<int>(std::ceil((top + height) / twips_per_pixel)) - 1));
}

float to_twips(double pixels) { return static_cast<float>(pixels * twips_per_pixel); }

QColor to_qcolor(Colour colour) {
  if (is_system_colour(colour)) {
    if (colour == menu_text) return QApplication::palette("QMenu").color(QPalette::WindowText);
    return QApplication::palette().color(QPalette::WindowText);
  }
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QString to_display(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  return text;
}

}  // namespace orbilan
