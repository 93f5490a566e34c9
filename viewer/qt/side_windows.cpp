/*
 * Opens modal side windows over the main window and returns a result code. SideWindows keeps a
 * maker and a pointer for a kind; Show gets the window through Window, which calls the maker on
 * first use, and then runs ShowModalOver. That prepares the dialog, runs it and passes its raw
 * result through ModalResult.
 */
#include "viewer/qt/side_windows.h"

#include <utility>

#include "platform/qt/modal_run.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

ModalSideWindow::ModalSideWindow(const QString& name, QWidget* mainWindow, Qt::WindowFlags flags)
    : QDialog(mainWindow, flags), mainWindow_(mainWindow) {
  setObjectName(name);
  setWindowTitle(name);
  setModal(true);
}

int ModalSideWindow::ShowModalOver(QWidget& mainWindow) {
  // Renewed before Prepare, because the placing helpers measure against this pointer.
  mainWindow_ = &mainWindow;
  Prepare();
  return ModalResult(RunModal(*this, KeyboardFocus(), &mainWindow));
}

int ModalSideWindow::ModalResult(int dialogResult) const {
  return dialogResult == kModalChosen ? kModalChosen : kModalCancelled;
}

void ModalSideWindow::CentreOnMainWindow() {
  const QRect main = mainWindow_->frameGeometry();
  move(main.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void ModalSideWindow::CentreAcrossMainWindow() {
  const QRect main = mainWindow_->frameGeometry();
  move(main.center().x() - frameGeometry().width() / 2, main.top() + 24);
}

void SideWindows::Add(SideWindow kind, Maker make) {
  windows_[kind] = Entry{std::move(make), nullptr};
}

ModalSideWindow* SideWindows::Window(SideWindow kind) {
  auto found = windows_.find(kind);
  if (found == windows_.end()) return nullptr;
  Entry& entry = found->second;
  // Null stands for "not made yet", so a maker that returns null is asked again on the next call.
  if (entry.window == nullptr && entry.make) entry.window = entry.make();
  return entry.window;
}

bool SideWindows::Made(SideWindow kind) const {
  auto found = windows_.find(kind);
  return found != windows_.end() && found->second.window != nullptr;
}

int SideWindows::Show(SideWindow kind, QWidget& mainWindow) {
  ModalSideWindow* window = Window(kind);
  return window == nullptr ? kModalCancelled : window->ShowModalOver(mainWindow);
}

}  // namespace hoofline
