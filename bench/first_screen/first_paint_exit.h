#pragma once

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace hoofline::bench {

// Ends the program as soon as the named widget has been painted once: the paint event is let
// through, and a zero-time timer (which runs once the event has been handled) tells the runner
// (one byte to the pipe named by HOOFLINE_FIRST_PAINT_FD, when it is set) and ends the process at
// once. The runner times start to first drawn screen up to that byte, and the whole process too.
// `beforeExit`, when given, runs after the byte, just before the end (to print a measure of the
// process).
class FirstPaintExit : public QObject {
 public:
  explicit FirstPaintExit(const char* objectName, std::function<void()> beforeExit = {})
      : objectName_(objectName), beforeExit_(std::move(beforeExit)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == objectName_ && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [this] {
        TellRunner();
        if (beforeExit_) beforeExit_();
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  static void TellRunner() {
    const char* fd = std::getenv("HOOFLINE_FIRST_PAINT_FD");
    if (fd == nullptr) return;
    const char painted = 'p';
    [[maybe_unused]] const ssize_t written = ::write(std::stoi(fd), &painted, 1);
  }

  QString objectName_;
  std::function<void()> beforeExit_;
  bool seen_ = false;
};

}  // namespace hoofline::bench
