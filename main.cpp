#include <QApplication>
#include <string>
#include <vector>

#include "game_start.h"
#include "windows/qt/platform_choice.h"

int main(int argc, char* argv[]) {
  // The window system is chosen before the application connects to one; a
  // platform the user named (QT_QPA_PLATFORM, -platform) stands, since Qt
  // reads the command line after the environment and this adds nothing then.
  std::vector<char*> arguments(argv, argv + argc);
  std::string option = "-platform";
  std::string platform = orbilan::platform_choice(orbilan::platform_facts());
  if (!platform.empty()) arguments.insert(arguments.begin() + 1, {option.data(), platform.data()});
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  QApplication application(count, arguments.data());
  const auto game = orbilan::start_game();
  return application.exec();
}
