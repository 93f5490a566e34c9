// An older tree's viewer started as its Hoofline32 starts, ended as soon as its text screen GLASS
// has been painted for the first time (bench/first_screen/first_paint_exit.h): the same measure
// as today's hoofline_viewer_first_screen, for bench/first_screen/run_in_turns.py. Built into
// that tree by bench/old_tree/build.sh.
#include <QApplication>

#include "bench/first_screen/first_paint_exit.h"
#include "viewer/qt/viewer_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Hoofline32");
  QApplication::setQuitOnLastWindowClosed(false);
  hoofline::bench::FirstPaintExit exitAfterPaint("GLASS");
  app.installEventFilter(&exitAfterPaint);
  return hoofline::RunViewer(hoofline::ViewerStartFromEnvironment(argv[0]));
}
