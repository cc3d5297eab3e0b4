#pragma once
// Which of Qt's window-system platforms the game runs on, chosen before its
// QApplication exists. On a Wayland desktop the compositor places every
// window itself, so the game's rule of opening a window 1000 twips right of
// and below the main window holds only through X: where the desktop runs
// XWayland the game goes through it, else it runs on Wayland natively and
// the compositor places its windows.

#include <string>

namespace orbilan {

// What the environment tells about the desktop.
struct PlatformFacts {
  std::string requested;         // QT_QPA_PLATFORM as the user set it; empty when unset
  std::string session_type;      // XDG_SESSION_TYPE ("x11", "wayland", ...); empty when unset
  bool wayland_display = false;  // WAYLAND_DISPLAY is set: a Wayland compositor runs
  bool x_display = false;        // DISPLAY is set: an X server (XWayland, on Wayland)
};

// The platforms to try, in order, in the form of Qt's -platform option
// ("xcb;wayland"): Qt takes the first whose plugin is installed and starts,
// so a missing plugin never stops the game. Empty when Qt's own choice
// stands: the user named a platform, or the desktop is not Wayland.
std::string platform_choice(const PlatformFacts& facts);

// The facts of this process's environment.
PlatformFacts platform_facts();

}  // namespace orbilan
