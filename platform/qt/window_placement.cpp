#include "platform/qt/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace hoofline {
namespace {

// Where `low`..`low + size` must lie inside `areaLow`..`areaLow + areaSize`: the smallest move
// that brings it in, the start kept inside when it cannot fit.
int Inside(int low, int size, int areaLow, int areaSize) {
  const int highest = areaLow + areaSize - size;
  return std::max(areaLow, std::min(low, highest));
}

// The window's frame as the window system has it now. The widget's own frame geometry keeps
// the margins it learnt at its last move or resize, which a frame drawn since then (a window
// manager framing a window that was placed before it was mapped) has not reached.
QRect CurrentFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->handle() == nullptr) return window.frameGeometry();
  // No frame yet (a window shown anew): the one the widget last had is the best guess.
  const QMargins margins = handle->frameMargins();
  if (margins.isNull()) return window.frameGeometry();
  return window.geometry().marginsAdded(margins);
}

// KeepOnScreen; true when it moved the window.
bool MoveInside(QWidget& window) {
  const QRect frame = CurrentFrame(window);
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QRect area = screen->availableGeometry();
  const int left = Inside(frame.left(), frame.width(), area.left(), area.width());
  const int top = Inside(frame.top(), frame.height(), area.top(), area.height());
  if (left == frame.left() && top == frame.top()) return false;
  // move() places the frame's top-left corner as the widget knows its frame; the client area
  // is moved by as much as the frame must move, which holds whichever frame the widget knows.
  window.move(window.pos() + QPoint(left - frame.left(), top - frame.top()));
  return true;
}

// Keeps a window that is being shown inside the screen while the window manager frames and
// places it: at the first exposure of its native window, and at each move the window system
// reports after that (the manager's own placement may come after the exposure), until a move
// leaves it inside, the window hides or a second has passed: a move later than that is the
// user's.
class ShownWatch : public QObject {
 public:
  ShownWatch(QWidget& window, QWindow& native)
      : QObject(&native), window_(&window), native_(&native) {
    native.installEventFilter(this);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (window_ == nullptr) return false;
    if (watched == native_ && event->type() == QEvent::Expose && !exposed_ &&
        native_->isExposed()) {
      exposed_ = true;
      QTimer::singleShot(1000, this, [this] { Finish(); });
      MoveInside(*window_);
    } else if (watched == window_ && event->type() == QEvent::Move && exposed_) {
      if (!MoveInside(*window_)) Finish();
    } else if (watched == window_ && event->type() == QEvent::Hide) {
      Finish();
    }
    return false;
  }

 private:
  void Finish() {
    if (window_ == nullptr) return;
    if (native_ != nullptr) native_->removeEventFilter(this);
    if (window_ != nullptr) window_->removeEventFilter(this);
    window_ = nullptr;
    deleteLater();
  }

  QPointer<QWidget> window_;
  QPointer<QWindow> native_;
  bool exposed_ = false;
};

}  // namespace

void KeepOnScreen(QWidget& window) {
  MoveInside(window);
}

void KeepOnScreenWhenShown(QWidget& window) {
  MoveInside(window);
  QWindow* native = window.windowHandle();
  if (native == nullptr || native->isExposed()) return;
  new ShownWatch(window, *native);
}

}  // namespace hoofline
