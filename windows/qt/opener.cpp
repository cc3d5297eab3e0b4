#include "windows/qt/opener.h"

#include "windows/qt/main_window.h"

namespace orbilan {

QtOpener::QtOpener(WindowMaker make, const WindowParts& parts)
    : make_(make), parts_(parts), placement_(parts.main_window) {}

QWidget* QtOpener::find(Form form) const {
  if (form == Form::Orbilan2) return &parts_.main_window;
  return open_[static_cast<std::size_t>(form)];
}

void QtOpener::open(Form form) {
  // The main window is made once, at the start, and only ever closed.
  Q_ASSERT(form != Form::Orbilan2);
  // A load step may hold the handler that opens its window (a box, the wait
  // for the score file's lock) while the main window stays on the screen:
  // that one first shows what the handler has done so far, End Game's
  // cleared board and stopped clock, say, and its timer stops with the
  // game's.
  parts_.main_window.refresh();
  QPointer<QWidget>& window = open_[static_cast<std::size_t>(form)];
  if (!window) {
    // Creating the window runs its load step, before it is moved.
    window = make_(form, parts_);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  // All but Options open 1000 twips right of and below the main window's
  // outer corner, wherever that puts them on the screen.
  if (form != Form::Game_Options) {
    const QPoint spot = placement_.spot();
    window->move(spot);
    // A window already on the screen is only moved; a new one lands where
    // the window manager puts it, which the watch checks.
    if (!window->isVisible()) placement_.placed(*window, spot);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void QtOpener::close(Form form) {
  // Closing destroys the window: the next opening makes it anew.
  if (QWidget* window = find(form)) window->close();
}

}  // namespace orbilan
