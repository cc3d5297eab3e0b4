#include "windows/qt/platform_choice.h"

#include <cstdlib>

namespace orbilan {

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string platform_choice(const PlatformFacts& facts) {
  if (!facts.requested.empty()) return "";
  const bool wayland = facts.wayland_display || facts.session_type == "wayland";
  if (!wayland) return "";
  // XWayland first, where it runs, so that the windows can be placed; the
  // other one where its plugin is missing or it cannot start.
  return facts.x_display ? "xcb;wayland" : "wayland;xcb";
}

PlatformFacts platform_facts() {
  PlatformFacts facts;
  facts.requested = variable("QT_QPA_PLATFORM");
  facts.session_type = variable("XDG_SESSION_TYPE");
  facts.wayland_display = !variable("WAYLAND_DISPLAY").empty();
  facts.x_display = !variable("DISPLAY").empty();
  return facts;
}

}  // namespace orbilan
