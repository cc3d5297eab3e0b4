#include "board/qt/units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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
  // Menu text and window text, the only scheme colours the game names, are
  // black in a classic light scheme; a dark desktop scheme would make every
  // border white, the selected ball's as well.
  if (is_system_colour(colour)) return QColor(Qt::black);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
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
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& background, const QColor& text) {
  constexpr double readable = 4.5;
  if (contrast_ratio(background, text) >= readable) return text;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return contrast_ratio(background, black) >= contrast_ratio(background, white) ? black : white;
}

QString to_display(std::string_view caption) {
  // From the caption's UTF-8 to the widget's UTF-16, in which each pair
  // becomes its line feed. The game's captions are mostly ASCII: then each
  // byte is its character, and the text is copied line by line, each line's
  // feed found by memchr and the carriage return after it left out. Any other
  // text goes through Qt's decoder and then a pass over the decoded text.
  {
    QString text(static_cast<qsizetype>(caption.size()), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    const char* at = caption.data();
    const char* const end = at + caption.size();
    unsigned char all = 0;
    while (at != end) {
      const auto* feed = static_cast<const char*>(std::memchr(at, '\n', end - at));
      const char* const stop = feed ? feed + 1 : end;
      for (; at != stop; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        all |= byte;
        *out++ = byte;
      }
      if (!feed) break;
      if (at != end && *at == '\r') ++at;
    }
    if (all < 0x80) {
      text.truncate(out - begin);
      return text;
    }
  }

  QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  QChar* const decoded = text.data();
  qsizetype kept = 0;
  for (qsizetype k = 0; k < text.size(); ++k) {
    decoded[kept++] = decoded[k];
    if (decoded[k] == u'\n' && k + 1 < text.size() && decoded[k + 1] == u'\r') ++k;
  }
  text.truncate(kept);
  return text;
}

}  // namespace orbilan
