// The viewer started exactly as Hoofline32 starts (the same RunViewerProgram), ended as soon as
// its text screen GLASS has been painted for the first time: timed from outside, the start-up to
// the first drawn screen. With --marks it prints the time of each step of the start
// (platform/startup_marks.h) on standard error before it ends.
#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <cstring>
#include <functional>

#include "bench/first_screen/startup_marks_record.h"
#include "first_paint_exit.h"
#include "viewer/qt/viewer_program.h"

namespace {

// Marks the first paint of GLASS as it begins (the mark of its end is made on the way out).
class PaintBeginMark : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == "GLASS") {
      seen_ = true;
      hoofline::StartupMark("GLASS paint begins");
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool marks = argc > 1 && std::strcmp(argv[1], "--marks") == 0;
  if (marks) hoofline::bench::StartupMarksRecord::Begin("main");
  std::function<void()> printMarks;
  if (marks) {
    printMarks = [] {
      hoofline::StartupMark("GLASS paint handled");
      hoofline::bench::StartupMarksRecord::Print(stderr);
    };
  }
  PaintBeginMark paintBegins;
  hoofline::bench::FirstPaintExit exitAfterPaint("GLASS", printMarks);
  return hoofline::RunViewerProgram(argc, argv, [&] {
    // Installed last, so that it sees the paint event first.
    qApp->installEventFilter(&exitAfterPaint);
    qApp->installEventFilter(&paintBegins);
  });
}
