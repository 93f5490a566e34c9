#include "platform/display_check.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display_socket.h"

namespace hoofline {

namespace {

bool IsSet(const char* value) {
  return value != nullptr && value[0] != '\0';
}

enum class Needs { kNothing, kX, kWayland };

// What the platforms Qt tries in turn need: those of QT_QPA_PLATFORM ("wayland;xcb", each
// with optional ":options"), or, when it is not set, the X or the Wayland display.
std::vector<Needs> PlatformNeeds(const char* qpaPlatform) {
  if (!IsSet(qpaPlatform)) return {Needs::kX, Needs::kWayland};
  std::vector<Needs> needs;
  std::string_view list = qpaPlatform;
  while (!list.empty()) {
    const auto end = list.find(';');
    std::string_view name = list.substr(0, end);
    name = name.substr(0, name.find(':'));
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    if (name.empty()) continue;
    if (name == "xcb") {
      needs.push_back(Needs::kX);
    } else if (name.starts_with("wayland")) {
      needs.push_back(Needs::kWayland);
    } else {
      needs.push_back(Needs::kNothing);  // offscreen, minimal, vnc, eglfs, linuxfb
    }
  }
  return needs;
}

// The variable's value as shown in a message: characters that are not printable as "?".
std::string Shown(const char* name, const char* value) {
  std::string text = std::string(name) + "=";
  for (const char* c = value; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    text += byte < 0x20 || byte == 0x7F ? '?' : *c;
  }
  return text;
}

}  // namespace

DisplayReach SocketDisplayReach() {
  return {XDisplayReachable, WaylandDisplayReachable};
}

std::optional<std::string> MissingDisplay(const DisplaySettings& settings,
                                          const DisplayReach& reach) {
  if (settings.platformArgument) return {};  // the command line decides; not second-guessed
  const bool x = IsSet(settings.display);
  const bool wayland = IsSet(settings.waylandDisplay);
  bool xAsked = false;
  bool waylandAsked = false;
  for (const Needs need : PlatformNeeds(settings.qpaPlatform)) {
    if (need == Needs::kNothing) return {};
    if (need == Needs::kX && x && !xAsked) {
      xAsked = true;
      if (reach.x(settings.display)) return {};
    }
    if (need == Needs::kWayland && wayland && !waylandAsked) {
      waylandAsked = true;
      // A socket handed down in WAYLAND_SOCKET is taken instead of the named display.
      if (IsSet(settings.waylandSocket) ||
          reach.wayland(settings.waylandDisplay, settings.runtimeDir)) {
        return {};
      }
    }
  }
  if (!xAsked && !waylandAsked) return kNoDisplayMessage;
  std::string unreachable;
  if (xAsked) unreachable = Shown("DISPLAY", settings.display);
  if (waylandAsked) {
    unreachable +=
        (unreachable.empty() ? "" : " and ") + Shown("WAYLAND_DISPLAY", settings.waylandDisplay);
  }
  return "Hoofline needs a graphical display (" + unreachable + " cannot be reached)";
}

std::string UnusableDisplay(const DisplaySettings& settings) {
  std::vector<std::string> named;
  const auto name = [&named](const std::string& shown) {
    if (std::find(named.begin(), named.end(), shown) == named.end()) named.push_back(shown);
  };
  // A platform named on the command line is not known here.
  if (!settings.platformArgument) {
    for (const Needs need : PlatformNeeds(settings.qpaPlatform)) {
      if (need == Needs::kX && IsSet(settings.display)) name(Shown("DISPLAY", settings.display));
      if (need == Needs::kWayland && IsSet(settings.waylandDisplay)) {
        name(Shown("WAYLAND_DISPLAY", settings.waylandDisplay));
      }
      if (need == Needs::kNothing) name(Shown("QT_QPA_PLATFORM", settings.qpaPlatform));
    }
  }
  // The X display first, as MissingDisplay names them.
  std::stable_partition(named.begin(), named.end(),
                        [](const std::string& shown) { return shown.starts_with("DISPLAY="); });
  if (named.empty()) return "Hoofline needs a graphical display (the window system cannot be used)";
  std::string unusable;
  for (std::size_t i = 0; i < named.size(); ++i) {
    unusable += (i == 0 ? "" : i + 1 == named.size() ? " and " : ", ") + named[i];
  }
  return "Hoofline needs a graphical display (" + unusable + " cannot be used)";
}

DisplaySettings DisplaySettingsOf(int argc, char** argv) {
  DisplaySettings settings;
  settings.display = std::getenv("DISPLAY");
  settings.waylandDisplay = std::getenv("WAYLAND_DISPLAY");
  settings.qpaPlatform = std::getenv("QT_QPA_PLATFORM");
  settings.runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  settings.waylandSocket = std::getenv("WAYLAND_SOCKET");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      settings.platformArgument = true;
  }
  return settings;
}

}  // namespace hoofline
