// The yardstick for the viewer's start: an empty Qt Widgets program with one window, ended as
// soon as that window has been painted for the first time, started the same way.
#include <QApplication>
#include <QWidget>

#include "first_paint_exit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hoofline::bench::FirstPaintExit exitAfterPaint("Empty");
  app.installEventFilter(&exitAfterPaint);
  QWidget window;
  window.setObjectName("Empty");
  window.resize(970, 557);
  window.show();
  return QApplication::exec();
}
