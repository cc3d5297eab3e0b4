#pragma once
// Opens the secondary windows. Each is a top-level window of its own, made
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
  // The window of that form while it is open, else null.
  QWidget* find(Form form) const;

 private:
  QWidget* create(Form form);

  Orbilan2Window& main_window_;
  Module1& settings_;
  Dialogs& dialogs_;
  std::array<QPointer<QWidget>, 5> open_;
};

}  // namespace orbilan
