// Hoofline32: the viewer.
#include <QApplication>
#include <clocale>
#include <cstdio>

#include "platform/display_check.h"
#include "platform/qt/platform_start_watch.h"
#include "platform/qt/program_icon.h"
#include "viewer/qt/startup_work.h"
#include "viewer/qt/viewer_app.h"

int main(int argc, char** argv) {
  // Without a display that answers the window library would abort; say what is missing instead.
  const hoofline::DisplaySettings display = hoofline::DisplaySettingsOf(argc, argv);
  if (const auto missing = hoofline::MissingDisplay(display)) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  // The locale as QApplication sets it, before any other thread runs.
  std::setlocale(LC_ALL, "");
  // The database load and the font configuration start on threads of their own while the
  // window system is set up.
  const hoofline::ViewerStart start = hoofline::ViewerStartFromEnvironment(argv[0]);
  hoofline::StartupWork work(start.load);
  // A display that answers may still turn the window library away (an X server that refuses
  // this user): said as plainly.
  hoofline::PlatformStartWatch platformStart(hoofline::UnusableDisplay(display));
  QApplication app(argc, argv);
  platformStart.Started();
  QApplication::setApplicationName("Hoofline32");
  hoofline::UseProgramIcon();
  // The viewer ends when its main window closes, not when the last window does.
  QApplication::setQuitOnLastWindowClosed(false);
  return hoofline::RunViewer(start, work);
}
