#pragma once

#include <QDialog>
#include <functional>
#include <map>

#include "viewer/shell/viewer_host.h"

namespace hoofline {

// One modal side window of the viewer: a thin dialog over the core's logic object for it,
// made once, when it is first opened, and reused. Every side window opens and closes the same way,
// here.
class ModalSideWindow : public QDialog {
  Q_OBJECT

 public:
  // Refreshes itself from its logic object, places itself relative to `mainWindow`, runs
  // modally with the keyboard on its list and gives `mainWindow` the keyboard back the moment
  // it closes. Answers its modal result (kModalChosen, kModalCancelled, or the window's own).
  int ShowModalOver(QWidget& mainWindow);

 protected:
  // A window with a caption and only a close box.
  static constexpr Qt::WindowFlags kCloseBoxOnly =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

  // `name` is the window's object name and its first caption.
  ModalSideWindow(const QString& name, QWidget* mainWindow, Qt::WindowFlags flags = kCloseBoxOnly);

  // Before the window shows: the logic object's rows, and the place when it is set before the
  // window shows (a window moved while it first shows lands beside the place by its frame's
  // width).
  virtual void Prepare() = 0;
  // The control that has the keyboard while the window is open.
  virtual QWidget* KeyboardFocus() const = 0;
  // The modal result for the dialog's result: by default what the list chose, while anything
  // else that ends the window (the close box) cancels.
  virtual int ModalResult(int dialogResult) const;

  QWidget& mainWindow() const { return *mainWindow_; }
  // Centred on the main window.
  void CentreOnMainWindow();
  // Centred on the main window across, the top just below the main window's top edge.
  void CentreAcrossMainWindow();

 private:
  QWidget* mainWindow_;
};

// The side windows by kind, for the main window's ShowModal. Each window is made the first time
// it is wanted and then kept, so that its place and its state carry over from one opening to
// the next (and a start pays for no window the user does not open). A kind without a window
// answers kModalCancelled, as if the user had closed it at once.
class SideWindows {
 public:
  using Maker = std::function<ModalSideWindow*()>;

  // `make` builds the window of `kind` (a child of the main window) when it is first wanted.
  void Add(SideWindow kind, Maker make);
  // The window of `kind`, made now when it has not been; null for a kind without one.
  ModalSideWindow* Window(SideWindow kind);
  // Whether the window of `kind` has been made.
  bool Made(SideWindow kind) const;
  int Show(SideWindow kind, QWidget& mainWindow);

 private:
  struct Entry {
    Maker make;
    ModalSideWindow* window = nullptr;
  };
  std::map<SideWindow, Entry> windows_;
};

}  // namespace hoofline
