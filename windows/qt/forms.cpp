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

QWidget* Forms::find(Form form) const {
  if (form == Form::Orbilan2) return &main_window_;
  return open_[static_cast<std::size_t>(form)];
}

QWidget* Forms::create(Form form) {
  switch (form) {
    case Form::levels:
      return new LevelsWindow(settings_, &main_window_);
    case Form::Game_Options:
      return new GameOptionsWindow(settings_, dialogs_, &main_window_);
    case Form::Scores:
      return new ScoresWindow(&main_window_);
    case Form::how_to_play1:
      return new HowToPlayWindow(&main_window_);
    case Form::About1:
      return new AboutWindow();
    case Form::Orbilan2:
      break;  // made once, at the start, and never again
  }
  return nullptr;
}

void Forms::open(Form form) {
  if (form == Form::Orbilan2) {
    main_window_.show();
    main_window_.raise();
    main_window_.activateWindow();
    return;
  }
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

void Forms::close(Form form) {
  // Closing destroys the window: the next opening makes it anew.
  if (QWidget* window = find(form)) window->close();
}

SecondaryOpener::SecondaryOpener(QWidget& window, Form form, Orbilan2Window* main_window)
    : window_(window), form_(form), main_window_(main_window) {}

void SecondaryOpener::open(Form form) {
  if (main_window_) main_window_->forms().open(form);
}

void SecondaryOpener::close(Form form) {
  if (form == form_)
    window_.close();
  else if (main_window_)
    main_window_->forms().close(form);
}

}  // namespace orbilan
