#include "platform/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace hoofline {
namespace {

// Where `low`..`low + size` must lie inside `areaLow`..`areaLow + areaSize`: the smallest move
// that brings it in, the start kept inside when it cannot fit.
int Inside(int low, int size, int areaLow, int areaSize) {
  const int highest = areaLow + areaSize - size;
  return std::max(areaLow, std::min(low, highest));
}

}  // namespace

void KeepOnScreen(QWidget& window) {
  const QRect frame = window.frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const int left = Inside(frame.left(), frame.width(), area.left(), area.width());
  const int top = Inside(frame.top(), frame.height(), area.top(), area.height());
  if (left == frame.left() && top == frame.top()) return;
  // move() places the frame's top-left corner, as frameGeometry() reports it.
  window.move(left, top);
}

}  // namespace hoofline
