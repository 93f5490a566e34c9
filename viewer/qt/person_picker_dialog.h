#pragma once

#include "viewer/qt/row_list_window.h"

namespace hoofline {

class PersonPicker;

// TNoSuchTRAINER and TNoSuchJockey: the trainer and jockey pickers, each a window with only a
// close box that is its list of 15 rows (TrainerList, JockeyList). Thin over the core's
// PersonPicker, which holds the rows, the selection, the scroll keys and the typed search.
class PersonPickerDialog : public RowListWindow {
  Q_OBJECT

 public:
  static constexpr int kListSize = 559;  // 15 rows of 37 pixels inside a 2-pixel frame
  static constexpr int kRowHeight = 37;

  PersonPickerDialog(PersonPicker& picker, QWidget* mainWindow);

 protected:
  void Refresh() override;
  void showEvent(QShowEvent* event) override;

 private:
  PersonPicker& picker_;
};

}  // namespace hoofline
