#include <QApplication>

#include "launcher/qt/launcher_program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Hoofline16");
  return hoofline::launcher::RunLauncher(argc > 0 ? argv[0] : "");
}
