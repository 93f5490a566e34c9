#include "platform/qt/modal_run.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <vector>

#include "platform/qt/window_placement.h"

namespace hoofline {
namespace {

// The dialogs whose modal loops are running, innermost last.
std::vector<QPointer<QDialog>>& Runs() {
  static std::vector<QPointer<QDialog>> runs;
  return runs;
}

class RunningModal {
 public:
  explicit RunningModal(QDialog& dialog) { Runs().emplace_back(&dialog); }
  ~RunningModal() { Runs().pop_back(); }
  RunningModal(const RunningModal&) = delete;
  RunningModal& operator=(const RunningModal&) = delete;
};

// Makes `window` the active window at once and asks the window system for the same. The
// window system activates asynchronously, after the events already posted have been delivered;
// the application's own notion of the active window, which picks the focus widget, is set now.
void ActivateNow(QWidget& window) {
  window.activateWindow();
  if (QApplication::activeWindow() == &window) return;
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QApplication::setActiveWindow(&window);
  QT_WARNING_POP
}

}  // namespace

int RunModal(QDialog& dialog, QWidget* focus, QWidget* owner) {
  const QPointer<QWidget> handBackTo = owner != nullptr ? owner->window() : nullptr;
  // Modal before it shows: a window made modal once visible blocks no other window.
  dialog.setModal(true);
  dialog.show();
  // Its own place (set before or while it showed) unless that is partly off the screen, then
  // and once its frame is drawn.
  KeepOnScreenWhenShown(dialog);
  ActivateNow(dialog);
  if (focus != nullptr) focus->setFocus(Qt::ActiveWindowFocusReason);
  int result = 0;
  {
    const RunningModal running(dialog);
    result = dialog.exec();
  }
  if (handBackTo != nullptr && handBackTo->isVisible()) ActivateNow(*handBackTo);
  return result;
}

int RunModal(QDialog& dialog, QWidget* focus) {
  QWidget* owner = QApplication::activeWindow();
  if (owner == nullptr || owner == &dialog) owner = dialog.parentWidget();
  return RunModal(dialog, focus, owner);
}

bool ModalRunEnding() {
  const std::vector<QPointer<QDialog>>& runs = Runs();
  return !runs.empty() && (runs.back() == nullptr || !runs.back()->isVisible());
}

}  // namespace hoofline
