// Hoofline32: the viewer.
#include <QApplication>

#include "viewer/qt/viewer_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Hoofline32");
  // The viewer ends when its main window closes, not when the last window does.
  QApplication::setQuitOnLastWindowClosed(false);
  return hoofline::RunViewer(hoofline::ViewerStartFromEnvironment(argv[0]));
}
