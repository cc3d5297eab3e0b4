#pragma once
// Opens and closes the game's windows. Each is a top-level window of its own, made
// when it is opened and destroyed when it is closed, so its load step runs
// again at the next opening. Opening one that is open only moves it (if it is
// placed) and brings it to the front.

#include <QPointer>
#include <QWidget>
#include <array>

#include "board/front_end.h"
#include "board/settings.h"

namespace orbilan {

class Orbilan2Window;

class Forms final : public WindowOpener {
 public:
  Forms(Orbilan2Window& main_window, Module1& settings, Dialogs& dialogs);

  void open(Form form) override;
  void close(Form form) override;
  // The window of that form while it is open, else null.
  QWidget* find(Form form) const;

 private:
  QWidget* create(Form form);

  Orbilan2Window& main_window_;
  Module1& settings_;
  Dialogs& dialogs_;
  std::array<QPointer<QWidget>, 5> open_;
};

// The opener a secondary window gives its form. That window may outlive the
// main window and its Forms (Exit leaves it open), so closing itself needs
// neither; other windows are opened and closed through the main window's
// Forms while it is open.
class SecondaryOpener final : public WindowOpener {
 public:
  // `main_window` may be null (a window made on its own, as a benchmark does).
  SecondaryOpener(QWidget& window, Form form, Orbilan2Window* main_window);

  void open(Form form) override;
  void close(Form form) override;

 private:
  QWidget& window_;
  Form form_;
  QPointer<Orbilan2Window> main_window_;
};

}  // namespace orbilan
