#include "windows/qt/forms.h"

#include "scores/qt/scores_window.h"
#include "windows/qt/about_window.h"
#include "windows/qt/game_options_window.h"
#include "windows/qt/how_to_play_window.h"
#include "windows/qt/levels_window.h"
#include "windows/qt/main_window.h"
#include "windows/qt/units.h"

namespace orbilan {

Forms::Forms(Orbilan2Window& main_window, Module1& settings, Dialogs& dialogs)
    : main_window_(main_window), settings_(settings), dialogs_(dialogs) {}

QWidget* Forms::find(Form form) const { return open_[static_cast<std::size_t>(form)]; }

QWidget* Forms::create(Form form) {
  switch (form) {
    case Form::levels:
      return new LevelsWindow(settings_);
    case Form::Game_Options:
      return new GameOptionsWindow(settings_, dialogs_, &main_window_);
    case Form::Scores:
      return new ScoresWindow(dialogs_);
    case Form::how_to_play1:
      return new HowToPlayWindow();
    case Form::About1:
      return new AboutWindow();
  }
  return nullptr;
}

void Forms::open(Form form) {
  QPointer<QWidget>& window = open_[static_cast<std::size_t>(form)];
  if (!window) {
    // Creating the window runs its load step, before it is moved.
    window = create(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  // All but Options open 1000 twips right of and below the main window's
  // outer corner, wherever that puts them on the screen.
  if (form != Form::Game_Options) {
    const int offset = to_pixels(1000);
    window->move(main_window_.frameGeometry().topLeft() + QPoint(offset, offset));
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace orbilan
