#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace hoofline::bench {

// Ends the program as soon as the named widget has been painted once: the paint event is let
// through, and a zero-time timer (which runs once the event has been handled) ends the process
// at once, so that timing the whole process from outside measures start to first drawn screen.
// `beforeExit`, when given, runs just before the end (to print a measure of the process).
class FirstPaintExit : public QObject {
 public:
  explicit FirstPaintExit(const char* objectName, std::function<void()> beforeExit = {})
      : objectName_(objectName), beforeExit_(std::move(beforeExit)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == objectName_ && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [this] {
        if (beforeExit_) beforeExit_();
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  QString objectName_;
  std::function<void()> beforeExit_;
  bool seen_ = false;
};

}  // namespace hoofline::bench
