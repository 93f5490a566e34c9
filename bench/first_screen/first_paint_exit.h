#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace hoofline::bench {

// Ends the program as soon as the named widget has been painted once: the paint event is let
// through, and a zero-time timer (which runs once the event has been handled) ends the process
// at once, so that timing the whole process from outside measures start to first drawn screen.
class FirstPaintExit : public QObject {
 public:
  explicit FirstPaintExit(const char* objectName) : objectName_(objectName) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == objectName_ && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  QString objectName_;
  bool seen_ = false;
};

}  // namespace hoofline::bench
