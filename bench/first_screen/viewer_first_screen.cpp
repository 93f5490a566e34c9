// The viewer started as Hoofline32 starts, ended as soon as its text screen GLASS has been
// painted for the first time: timed from outside, the start-up to the first drawn screen.
#include <QApplication>
#include <clocale>

#include "first_paint_exit.h"
#include "viewer/qt/startup_work.h"
#include "viewer/qt/viewer_app.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const hoofline::ViewerStart start = hoofline::ViewerStartFromEnvironment(argv[0]);
  hoofline::StartupWork work(start.load);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Hoofline32");
  QApplication::setQuitOnLastWindowClosed(false);
  hoofline::bench::FirstPaintExit exitAfterPaint("GLASS");
  app.installEventFilter(&exitAfterPaint);
  return hoofline::RunViewer(start, work);
}
