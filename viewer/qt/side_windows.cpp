#include "viewer/qt/side_windows.h"

#include <QWidget>

#include "platform/qt/window_activation.h"

namespace hoofline {

ModalSideWindow* SideWindows::Find(SideWindow kind) const {
  auto found = windows_.find(kind);
  return found == windows_.end() ? nullptr : found->second;
}

int SideWindows::Show(SideWindow kind, QWidget& mainWindow) const {
  ModalSideWindow* window = Find(kind);
  if (window == nullptr) return kModalCancelled;
  const int result = window->ShowModalOver(mainWindow);
  // Nothing re-activates the main window after a modal window (the focus widget would stay
  // null and posted keys would be lost), so it is done here.
  ReactivateWindow(mainWindow);
  return result;
}

}  // namespace hoofline
