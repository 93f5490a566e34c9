/*
 * Ties a list's change callback to the subclass's Refresh and its close signal to the dialog's
 * result.
 */
#include "viewer/qt/row_list_window.h"

#include "viewer/qt/row_list.h"

namespace hoofline {

RowListWindow::RowListWindow(const QString& name, const QString& listName, QWidget* mainWindow)
    : ModalSideWindow(name, mainWindow), list_(new RowList(listName, this)) {
  // Only stored here, not called: Refresh is still pure virtual while this constructor runs.
  list_->onChanged = [this] { Refresh(); };
  connect(list_, &RowList::closeRequested, this, &QDialog::done);
}

void RowListWindow::Prepare() {
  Refresh();
}

QWidget* RowListWindow::KeyboardFocus() const {
  return list_;
}

}  // namespace hoofline
