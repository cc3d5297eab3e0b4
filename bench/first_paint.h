#pragma once
// The start-up probes end where a player first sees the board: right after
// its first paint.

class QWidget;

namespace orbilan {

// Queues the application's quit once `widget` has had its first paint event.
void quit_after_first_paint(QWidget& widget);

}  // namespace orbilan
