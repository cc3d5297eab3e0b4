#pragma once
// A mouse press on the board at a point given in twips. Most points lie on
// whole pixels; the others (X = 500 twips is 33.33 pixels) are delivered with
// a fractional position, as a fine-grained pointer would.

#include <Qt>

namespace orbilan {

class Orbilan2Window;

void press_twips(Orbilan2Window& window, float x_twips, float y_twips,
                 Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace orbilan
