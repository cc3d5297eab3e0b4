#include <QApplication>

#include "windows/qt/game_start.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto game = orbilan::start_game();
  return application.exec();
}
