#pragma once

#include <string>

namespace hoofline {

inline constexpr char kNoDisplayMessage[] =
    "Hoofline needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)";

// The values a window program's start depends on: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM
// (nullptr: not set) and whether its command line names a platform ("-platform NAME").
struct DisplaySettings {
  const char* display = nullptr;
  const char* waylandDisplay = nullptr;
  const char* qpaPlatform = nullptr;
  bool platformArgument = false;
};

// True when a window can be opened: a platform that needs no display was asked for (offscreen,
// vnc, ...), or the X or Wayland display that the chosen platform uses is set. Without it the
// window library would end the program with an abort.
bool HasDisplay(const DisplaySettings& settings);

// The settings of this process, from its environment and its command line.
DisplaySettings DisplaySettingsOf(int argc, char** argv);

}  // namespace hoofline
