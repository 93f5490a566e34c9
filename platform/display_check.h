#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hoofline {

inline constexpr char kNoDisplayMessage[] =
    "Hoofline needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)";

// The values a window program's start depends on: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM,
// XDG_RUNTIME_DIR, WAYLAND_SOCKET (nullptr: not set) and whether its command line names a
// platform ("-platform NAME").
struct DisplaySettings {
  const char* display = nullptr;
  const char* waylandDisplay = nullptr;
  const char* qpaPlatform = nullptr;
  bool platformArgument = false;
  const char* runtimeDir = nullptr;
  const char* waylandSocket = nullptr;
};

// Whether a display server answers: the real ones connect to its socket (display_socket.h).
struct DisplayReach {
  std::function<bool(std::string_view display)> x;
  std::function<bool(std::string_view waylandDisplay, const char* runtimeDir)> wayland;
};
DisplayReach SocketDisplayReach();

// Why no window can be opened, in words for the user, or nothing when one can: a platform that
// needs no display was asked for (offscreen, vnc, ...), or the X or Wayland display that the
// chosen platform uses is set and answers. Without one the window library would end the
// program with an abort. A display that is set but does not answer is named:
// "Hoofline needs a graphical display (DISPLAY=:5 cannot be reached)".
std::optional<std::string> MissingDisplay(const DisplaySettings& settings,
                                          const DisplayReach& reach = SocketDisplayReach());

// What is said when the window library's platform does not start although MissingDisplay found
// a display (an X server that refuses this user's authorisation, a platform plugin that is not
// installed, ...): the displays the platforms tried would use, and QT_QPA_PLATFORM when it names
// a platform that needs none: "Hoofline needs a graphical display (DISPLAY=:5 cannot be used)".
std::string UnusableDisplay(const DisplaySettings& settings);

// The settings of this process, from its environment and its command line.
DisplaySettings DisplaySettingsOf(int argc, char** argv);

}  // namespace hoofline
