#include "windows/qt/game_start.h"

#include <QGuiApplication>

#include "windows/qt/widgets.h"

namespace orbilan {

std::unique_ptr<RunningGame> start_game() {
  // Lets a desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName("example.orbilan.Orbilan");
  use_game_font();
  use_game_palette();
  auto game = std::make_unique<RunningGame>();
  game->main_window = new Orbilan2Window(game->settings, game->boxes);
  game->boxes.set_parent(game->main_window);
  game->main_window->show();
  return game;
}

}  // namespace orbilan
