#pragma once
// What a widget looks like on a screen with so many device pixels per pixel.

#include <QImage>

class QWidget;

namespace orbilan {

// The widget painted into an image of its size times `ratio`, on a
// transparent background.
QImage render_at(QWidget& widget, int ratio);

}  // namespace orbilan
