#pragma once
// What the window tests share beyond the game fixture.

#include <QString>

class QObject;

namespace orbilan {

// Closes every window still open, so that a test leaves none behind for the
// next: secondary windows outlive the main window that opened them.
void close_every_window();

// What a screen reader is told an object is called.
QString accessible_name(QObject* object);

}  // namespace orbilan
