#include "platform/display_check.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace hoofline {

namespace {

bool IsSet(const char* value) {
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool HasDisplay(const DisplaySettings& settings) {
  if (settings.platformArgument) return true;  // the command line decides; it is not second-guessed
  const bool x = IsSet(settings.display);
  const bool wayland = IsSet(settings.waylandDisplay);
  if (!IsSet(settings.qpaPlatform)) return x || wayland;

  // A list of platforms tried in turn ("wayland;xcb"), each with optional ":options".
  std::string_view list = settings.qpaPlatform;
  while (!list.empty()) {
    const auto end = list.find(';');
    std::string_view name = list.substr(0, end);
    name = name.substr(0, name.find(':'));
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    if (name.empty()) continue;
    if (name == "xcb") {
      if (x) return true;
    } else if (name.starts_with("wayland")) {
      if (wayland) return true;
    } else {
      return true;  // offscreen, minimal, vnc, eglfs, linuxfb: no display needed
    }
  }
  return false;
}

DisplaySettings DisplaySettingsOf(int argc, char** argv) {
  DisplaySettings settings;
  settings.display = std::getenv("DISPLAY");
  settings.waylandDisplay = std::getenv("WAYLAND_DISPLAY");
  settings.qpaPlatform = std::getenv("QT_QPA_PLATFORM");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      settings.platformArgument = true;
  }
  return settings;
}

}  // namespace hoofline
