#include "windows/qt/units.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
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

QString to_display(const std::string& caption, std::vector<qsizetype>* line_starts) {
  // One pass over the text, in place, from one line feed to the next: each
  // pair becomes its line feed.
  QString text = QString::fromStdString(caption);
  QChar* const begin = text.data();
  const qsizetype size = text.size();
  qsizetype out = 0;
  if (line_starts) line_starts->push_back(0);
  for (qsizetype in = 0; in < size;) {
    qsizetype feed = text.indexOf(u'\n', in);
    const qsizetype end = feed < 0 ? size : feed + 1;
    if (out != in) std::copy(begin + in, begin + end, begin + out);
    out += end - in;
    in = end;
    if (feed < 0) break;
    if (in < size && begin[in] == u'\r') ++in;
    if (line_starts) line_starts->push_back(out);
  }
  text.truncate(out);
  return text;
}

}  // namespace orbilan
