#include "windows/qt/units.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace orbilan {

int to_pixels(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

QRect to_pixels(double left, double top, double width, double height) {
  return QRect(to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height));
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
  // One pass over the text, in place: each pair becomes its line feed.
  QString text = QString::fromStdString(caption);
  QChar* const begin = text.data();
  const QChar* const end = begin + text.size();
  QChar* out = begin;
  for (const QChar* in = begin; in != end; ++in) {
    *out++ = *in;
    if (*in == u'\n' && in + 1 != end && in[1] == u'\r') ++in;
  }
  text.truncate(out - begin);
  return text;
}

}  // namespace orbilan
