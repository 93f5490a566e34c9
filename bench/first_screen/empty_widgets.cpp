// The yardstick for the viewer's start: an empty Qt Widgets program with one window, ended as
// soon as that window has been painted for the first time, started the same way. With
// --memory it prints its private memory (Private_Dirty) at that moment, the yardstick of the
// programs that measure the viewer's memory.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <functional>

#include "bench/first_screen/private_memory.h"
#include "first_paint_exit.h"

int main(int argc, char** argv) {
  const bool memory = argc > 1 && std::strcmp(argv[1], "--memory") == 0;
  QApplication app(argc, argv);
  std::function<void()> printMemory;
  if (memory) {
    printMemory = [] {
      std::printf("empty Qt Widgets program, private kB after its first paint: %ld\n",
                  hoofline::bench::PrivateDirtyKb());
    };
  }
  hoofline::bench::FirstPaintExit exitAfterPaint("Empty", printMemory);
  app.installEventFilter(&exitAfterPaint);
  QWidget window;
  window.setObjectName("Empty");
  window.resize(970, 557);
  window.show();
  return QApplication::exec();
}
