// Hoofline16: the launcher.
#include <QApplication>
#include <cstdio>

#include "launcher/qt/launcher_program.h"
#include "platform/display_check.h"
#include "platform/qt/platform_start_watch.h"
#include "platform/qt/program_icon.h"

int main(int argc, char** argv) {
  // Without a display that answers the window library would abort; say what is missing instead.
  const hoofline::DisplaySettings display = hoofline::DisplaySettingsOf(argc, argv);
  if (const auto missing = hoofline::MissingDisplay(display)) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  // A display that answers may still turn the window library away (an X server that refuses
  // this user): said as plainly.
  hoofline::PlatformStartWatch platformStart(hoofline::UnusableDisplay(display));
  QApplication app(argc, argv);
  platformStart.Started();
  QApplication::setApplicationName("Hoofline16");
  hoofline::UseProgramIcon();
  return hoofline::launcher::RunLauncher(argc > 0 ? argv[0] : "");
}
