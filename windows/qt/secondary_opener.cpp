/*
 * Closes its own window directly and forwards other requests to the main window's opener.
 */
#include "windows/qt/secondary_opener.h"

#include "windows/qt/main_window.h"

namespace orbilan {

SecondaryOpener::SecondaryOpener(QWidget& window, Form form, Orbilan2Window* main_window)
    : window_(window), form_(form), main_window_(main_window) {}

Orbilan2Window* SecondaryOpener::main_window() const { return main_window_; }

void SecondaryOpener::open(Form form) {
  // Once the main window is destroyed the QPointer is null and the request is dropped.
  if (main_window_) main_window_->opener().open(form);
}

void SecondaryOpener::close(Form form) {
  // Unlike main_window_, window_ is a plain reference, so it must still exist here.
  if (form == form_)
    window_.close();
  else if (main_window_)
    main_window_->opener().close(form);
}

}  // namespace orbilan
