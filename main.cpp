#include <QApplication>

#include "windows/controls.h"
#include "windows/main_window.h"
#include "windows/qt_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  orbilan::use_game_font();
  orbilan::Module1 settings;
  orbilan::QtDialogs dialogs;
  auto* main_window = new orbilan::Orbilan2Window(settings, dialogs);
  dialogs.set_parent(main_window);
  main_window->show();
  return application.exec();
}
