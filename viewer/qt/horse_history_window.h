#pragma once

#include <string>

#include "viewer/qt/row_list_window.h"

class QPushButton;

namespace hoofline {

class HorseHistory;

// THorseHistoryForm: the horse history window, its list HorseHistoryMenu of 30 rows and the
// SAVE, LOAD and CLEAR buttons, which keep named lists in the resources folder. Thin over the
// core's HorseHistory and history_lists. The buttons never take the focus (neither by Tab nor by
// a click), so clicking one leaves the list focused and the window open; the list losing the
// focus to another control of the window ends the modal state. Empty slots show as blank rows.
class HorseHistoryWindow : public RowListWindow {
  Q_OBJECT

 public:
  // The modal result when the list lost the focus.
  static constexpr int kFocusLost = -2;

  // `resourcesFolder` is read at each click (the main window sets it when it first shows).
  HorseHistoryWindow(HorseHistory& history, const std::string& resourcesFolder,
                     QWidget* mainWindow);

 protected:
  void Refresh() override;
  void Prepare() override;
  int ModalResult(int dialogResult) const override;
  void showEvent(QShowEvent* event) override;

 private:
  void SaveButtonClick();
  void LoadButtonClick();
  void ClearButtonClick();
  // After a button: the rows again, row 0 selected, the keyboard on the list.
  void AfterButton();

  HorseHistory& history_;
  const std::string& resourcesFolder_;
  QPushButton* saveButton_;
  QPushButton* loadButton_;
  QPushButton* clearButton_;
};

}  // namespace hoofline
