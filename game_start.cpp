/*
 * Builds the running game: start_game sets the application-wide look, creates the shared state,
 * then the main window on top of it, handing that window make_window to turn a Form into a
 * secondary window.
 */
#include "game_start.h"

#include <QGuiApplication>

#include "scores/qt/scores_window.h"
#include "windows/qt/about_window.h"
#include "windows/qt/game_options_window.h"
#include "windows/qt/how_to_play_window.h"
#include "windows/qt/levels_window.h"
#include "windows/qt/widgets.h"

namespace orbilan {

QWidget* make_window(Form form, const WindowParts& parts) {
  switch (form) {
    case Form::levels:
      return new LevelsWindow(parts.settings, &parts.main_window);
    case Form::Game_Options:
      return new GameOptionsWindow(parts.settings, parts.boxes, &parts.main_window);
    case Form::Scores:
      return new ScoresWindow(&parts.main_window, parts.boxes, parts.readers);
    case Form::how_to_play1:
      return new HowToPlayWindow(&parts.main_window);
    case Form::About1:
      return new AboutWindow();
    case Form::Orbilan2:
      break;  // made once, at the start, and never opened
  }
  // Reached for Orbilan2 or a value outside the enum, so callers can get null.
  return nullptr;
}

std::unique_ptr<RunningGame> start_game() {
  // Lets a desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName("example.orbilan.Orbilan");
  use_game_font();
  use_game_palette();
  auto game = std::make_unique<RunningGame>();
  game->main_window = new Orbilan2Window(game->settings, game->boxes, make_window);
  // The window's constructor takes the boxes, so they can learn their parent only afterwards, yet
  // still before the window is shown.
  game->boxes.set_parent(game->main_window);
  game->main_window->show();
  return game;
}

}  // namespace orbilan
