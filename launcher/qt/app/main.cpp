// Hoofline16: the launcher.
#include <QApplication>
#include <cstdio>

#include "launcher/qt/launcher_program.h"
#include "platform/display_check.h"
#include "platform/qt/program_icon.h"

int main(int argc, char** argv) {
  // Without a display that answers the window library would abort; say what is missing instead.
  if (const auto missing = hoofline::MissingDisplay(hoofline::DisplaySettingsOf(argc, argv))) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Hoofline16");
  hoofline::UseProgramIcon();
  return hoofline::launcher::RunLauncher(argc > 0 ? argv[0] : "");
}
