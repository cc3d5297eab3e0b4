// The game's start, exactly as the program starts it, ended right after the
// board's first paint.

#include <QApplication>

#include "bench/first_paint.h"
#include "game_start.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto game = orbilan::start_game();
  orbilan::quit_after_first_paint(*game->main_window->board());
  return application.exec();
}
