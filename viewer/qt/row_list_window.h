#pragma once

#include "viewer/qt/side_windows.h"

namespace hoofline {

class RowList;

// A side window whose keyboard is one RowList over its logic object. The main window hands the
// list's keys and presses to the core, which works the open window's logic; the list's close
// requests end the window with their modal result, and after every key or press the window
// shows its logic's rows again.
class RowListWindow : public ModalSideWindow {
  Q_OBJECT

 public:
  RowList* list() const { return list_; }

 protected:
  // `listName` is the list's object name.
  RowListWindow(const QString& name, const QString& listName, QWidget* mainWindow);

  // The logic object's rows and selection on the list.
  virtual void Refresh() = 0;
  void Prepare() override;
  QWidget* KeyboardFocus() const override;

 private:
  RowList* list_;
};

}  // namespace hoofline
