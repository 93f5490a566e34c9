#include "viewer/qt/viewer_program.h"

#include <QApplication>
#include <clocale>
#include <cstdio>

#include "platform/display_check.h"
#include "platform/qt/platform_start_watch.h"
#include "platform/qt/program_icon.h"
#include "platform/startup_marks.h"
#include "viewer/qt/startup_work.h"
#include "viewer/qt/viewer_app.h"

namespace hoofline {

int RunViewerProgram(int argc, char** argv, const std::function<void()>& applicationMade) {
  // Without a display that answers the window library would abort; say what is missing instead.
  const DisplaySettings display = DisplaySettingsOf(argc, argv);
  if (const auto missing = MissingDisplay(display)) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  // The locale as QApplication sets it, before any other thread runs.
  std::setlocale(LC_ALL, "");
  // The database load and the font configuration start on threads of their own while the
  // window system is set up.
  const ViewerStart start = ViewerStartFromEnvironment(argv[0]);
  StartupWork work(start.load);
  StartupMark("workers started");
  // A display that answers may still turn the window library away (an X server that refuses
  // this user): said as plainly.
  PlatformStartWatch platformStart(UnusableDisplay(display));
  QApplication app(argc, argv);
  platformStart.Started();
  QApplication::setApplicationName("Hoofline32");
  UseProgramIcon();
  // The viewer ends when its main window closes, not when the last window does.
  QApplication::setQuitOnLastWindowClosed(false);
  StartupMark("QApplication made");
  if (applicationMade) applicationMade();
  return RunViewer(start, work);
}

}  // namespace hoofline
