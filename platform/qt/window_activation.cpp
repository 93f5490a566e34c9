/*
 * Requests the activation, then runs the event loop in slices of up to 10 ms, because the window
 * system reports the change as an event.
 */
#include "platform/qt/window_activation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace hoofline {

void ReactivateWindow(QWidget& window, int timeoutMs) {
  if (!window.isVisible()) return;
  window.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!window.isActiveWindow() && waited.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
}

}  // namespace hoofline
