#pragma once

#include <string>

#include "viewer/database/database_load.h"
#include "viewer/qt/viewer_settings.h"

namespace hoofline {

// How one run of the viewer starts.
struct ViewerStart {
  LoadOptions load;
  ViewerSettings settings;
  // The name of the lock that keeps a second copy from running.
  std::string lockName = "!Hoofline32@@@";
};

// The text shown to a second copy.
inline constexpr const char* kSecondCopyMessage =
    "Whoa!  Only one instance of Hoofline32.EXE at a time.";

class StartupWork;

// One run of the viewer on the running QApplication, in the start-up order: the database load
// (a failure: its message on standard error and in a message box, exit code 1, no window), the
// single-instance check (another copy running: the message above, exit code 0), the splash
// window, the main window (each side window is made when it is first opened), the message loop
// until the main window has closed. Returns the program's exit code.
int RunViewer(const ViewerStart& start);
// The same with the load and the font configuration begun before the QApplication was made
// (`work` started with start.load).
int RunViewer(const ViewerStart& start, StartupWork& work);

// The start of the real program: settings from the environment and the program's own path.
ViewerStart ViewerStartFromEnvironment(const char* argv0);

}  // namespace hoofline
