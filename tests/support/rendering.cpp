/*
 * Paints a widget into a transparent image at a given device pixel ratio.
 */
#include "tests/support/rendering.h"

#include <QWidget>
#include <cmath>

namespace orbilan {

QImage render_at(QWidget& widget, double ratio) {
  // Rounded up so that a part pixel at the edge fits: 101 wide at 1.5 gives 152.
  QImage image(static_cast<int>(std::ceil(widget.width() * ratio)),
               static_cast<int>(std::ceil(widget.height() * ratio)), QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

}  // namespace orbilan
