#include "windows/qt/units.h"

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

QString to_display(const std::string& caption, std::vector<qsizetype>* line_starts) {
  // One pass from the caption's UTF-8 to the widget's UTF-16, in which each
  // pair becomes its line feed. The game's captions hold ASCII and the two-byte
  // sequences of ISO 8859-1 letters; any other text goes through Qt's decoder
  // and then the same pass over the decoded text.
  if (line_starts) line_starts->push_back(0);
  QString text(static_cast<qsizetype>(caption.size()), Qt::Uninitialized);
  char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
  char16_t* out = begin;
  const auto* in = reinterpret_cast<const unsigned char*>(caption.data());
  const auto* const end = in + caption.size();
  constexpr std::uint64_t ones = ~std::uint64_t{0} / 255;
  while (in != end) {
    // Eight bytes at a time while they are ASCII and hold no line feed.
    if (end - in >= 8) {
      std::uint64_t word;
      std::memcpy(&word, in, sizeof word);
      const std::uint64_t feeds = word ^ (ones * '\n');
      if (((word | ((feeds - ones) & ~feeds)) & (ones * 0x80)) == 0) {
        for (int k = 0; k < 8; ++k) out[k] = in[k];
        out += 8;
        in += 8;
        continue;
      }
    }
    const unsigned char byte = *in;
    if (byte < 0x80) {
      *out++ = byte;
      ++in;
      if (byte != '\n') continue;
      if (in != end && *in == '\r') ++in;
      if (line_starts) line_starts->push_back(out - begin);
    } else if (byte >= 0xC2 && byte < 0xE0 && end - in >= 2 && (in[1] & 0xC0) == 0x80) {
      *out++ = static_cast<char16_t>(((byte & 0x1F) << 6) | (in[1] & 0x3F));
      in += 2;
    } else {
      break;
    }
  }
  if (in == end) {
    text.truncate(out - begin);
    return text;
  }

  if (line_starts) line_starts->assign(1, 0);
  text = QString::fromStdString(caption);
  QChar* const decoded = text.data();
  qsizetype kept = 0;
  for (qsizetype k = 0; k < text.size(); ++k) {
    decoded[kept++] = decoded[k];
    if (decoded[k] != u'\n') continue;
    if (k + 1 < text.size() && decoded[k + 1] == u'\r') ++k;
    if (line_starts) line_starts->push_back(kept);
  }
  text.truncate(kept);
  return text;
}

}  // namespace orbilan
