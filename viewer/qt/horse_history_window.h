#pragma once

#include "viewer/qt/row_list_window.h"

class QPushButton;

namespace hoofline {

class HorseHistory;

// THorseHistoryForm: the horse history window, its list HorseHistoryMenu of 30 rows and the
// SAVE, LOAD and CLEAR buttons. Thin over the core's HorseHistory. The buttons never take the
// focus (neither by Tab nor by a click), so clicking one leaves the list focused and the window
// open; the list losing the focus to another control of the window ends the modal state.
class HorseHistoryWindow : public RowListWindow {
  Q_OBJECT

 public:
  // The modal result when the list lost the focus.
  static constexpr int kFocusLost = -2;

  HorseHistoryWindow(HorseHistory& history, QWidget* mainWindow);

 protected:
  void Refresh() override;
  void Prepare() override;
  int ModalResult(int dialogResult) const override;
  void showEvent(QShowEvent* event) override;

 private:
  void SaveButtonClick();
  void LoadButtonClick();

  HorseHistory& history_;
  QPushButton* saveButton_;
  QPushButton* loadButton_;
  QPushButton* clearButton_;
};

}  // namespace hoofline
