#pragma once
// The opener a secondary window gives its form. That window may outlive the
// main window and its opener (Exit leaves it open), so closing itself needs
// neither; other windows are opened and closed through the main window's
// opener while the main window is open.

#include <QPointer>

#include "board/front_end.h"

class QWidget;

namespace orbilan {

class Orbilan2Window;

class SecondaryOpener final : public WindowOpener {
 public:
  // `main_window` may be null (a window made on its own, as a benchmark does).
  SecondaryOpener(QWidget& window, Form form, Orbilan2Window* main_window);

  void open(Form form) override;
  void close(Form form) override;
  // The main window while it is open, else null.
  Orbilan2Window* main_window() const;

 private:
  QWidget& window_;
  Form form_;
  QPointer<Orbilan2Window> main_window_;
};

}  // namespace orbilan
