#pragma once

#include <map>
#include <memory>

#include "viewer/shell/viewer_host.h"

class QWidget;

namespace hoofline {

// One modal side window of the viewer. Each is a thin dialog over the core's logic object for
// it, created once at start-up and reused.
class ModalSideWindow {
 public:
  virtual ~ModalSideWindow() = default;
  // Refreshes itself from its logic object, places itself relative to `mainWindow`, runs
  // modally and answers its modal result (kModalChosen, kModalCancelled, or the window's own).
  virtual int ShowModalOver(QWidget& mainWindow) = 0;
};

// The side windows by kind, for the main window's ShowModal. A kind without a window answers
// kModalCancelled, as if the user had closed it at once.
class SideWindows {
 public:
  void Add(SideWindow kind, ModalSideWindow* window) { windows_[kind] = window; }
  ModalSideWindow* Find(SideWindow kind) const;
  int Show(SideWindow kind, QWidget& mainWindow) const;

 private:
  std::map<SideWindow, ModalSideWindow*> windows_;
};

}  // namespace hoofline
