#pragma once
// What a widget looks like on a screen with so many device pixels per pixel.

#include <QImage>

class QWidget;

namespace orbilan {

// The widget painted into an image of its size times `ratio` (rounded up to
// whole device pixels), on a
// transparent background; by default in a format that keeps transparency,
// or in the format a screen's backing store holds (Format_RGB32), where an
// opaque widget's pixels are blended exactly as on screen.
QImage render_at(QWidget& widget, double ratio, QImage::Format format = QImage::Format_ARGB32);

}  // namespace orbilan
