/*
 * Paints a widget into an image at a chosen pixel ratio.
 */
#include "tests/support/qt/rendering.h"

#include <QWidget>
#include <cmath>

namespace orbilan {

QImage render_at(QWidget& widget, double ratio, QImage::Format format) {
  // A width of 101 at ratio 1.5 is 151.5, so 152 pixels keep the last part.
  QImage image(static_cast<int>(std::ceil(widget.width() * ratio)),
               static_cast<int>(std::ceil(widget.height() * ratio)), format);
  image.setDevicePixelRatio(ratio);
  // A new QImage holds uninitialised pixels.
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

}  // namespace orbilan
