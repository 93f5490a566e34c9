#include "platform/qt/key_posting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

#include "platform/qt/modal_run.h"
#include "platform/qt/virtual_keys.h"

namespace hoofline {
namespace {

void QueueKeyEvent(QEvent::Type type, int virtualKey) {
  QMetaObject::invokeMethod(
      qApp,
      [type, virtualKey] {
        // Behind a modal window that has just closed, the key waits (at the back of the queue)
        // until the command that opened the window has gone on.
        if (ModalRunEnding()) {
          QueueKeyEvent(type, virtualKey);
          return;
        }
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) return;
        QKeyEvent event(type, QtKeyFromVirtualKey(virtualKey), Qt::NoModifier,
                        TextOfVirtualKey(virtualKey));
        QApplication::sendEvent(target, &event);
      },
      Qt::QueuedConnection);
}

}  // namespace

void PostKeyPressAndRelease(int virtualKey) {
  // Two separate deliveries: a press handler that opens a modal window runs its nested loop
  // before returning, and the release must then reach that window, as real input would.
  QueueKeyEvent(QEvent::KeyPress, virtualKey);
  QueueKeyEvent(QEvent::KeyRelease, virtualKey);
}

}  // namespace hoofline
