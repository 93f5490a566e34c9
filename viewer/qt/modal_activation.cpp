#include "viewer/qt/modal_activation.h"

#include <QApplication>
#include <QDialog>

namespace hoofline {

void ActivateNow(QWidget& window) {
  window.activateWindow();
  if (QApplication::activeWindow() == &window) return;
  // The window system activates asynchronously (and offscreen never re-activates an owner);
  // the application's own notion of the active window is set at once.
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QApplication::setActiveWindow(&window);
  QT_WARNING_POP
}

int ExecActive(QDialog& dialog, QWidget* focus, QWidget& owner) {
  dialog.show();
  ActivateNow(dialog);
  if (focus != nullptr) focus->setFocus(Qt::ActiveWindowFocusReason);
  const int result = dialog.exec();
  if (owner.isVisible()) ActivateNow(owner);
  return result;
}

}  // namespace hoofline
