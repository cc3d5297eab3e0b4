#include "tests/support/qt/rendering.h"

#include <QWidget>

namespace orbilan {

QImage render_at(QWidget& widget, int ratio) {
  QImage image(widget.size() * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

}  // namespace orbilan
