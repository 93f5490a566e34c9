#pragma once

#include "viewer/qt/row_list_window.h"

namespace hoofline {

class HorsePicker;

// TNoSuchHORSE: the horse picker, a window with only a close box that is its list HorseList of
// 15 rows. Thin over the core's HorsePicker, which holds the rows, the selection and the keys.
class HorsePickerWindow : public RowListWindow {
  Q_OBJECT

 public:
  HorsePickerWindow(HorsePicker& picker, QWidget* mainWindow);

 protected:
  void Refresh() override;
  void Prepare() override;

 private:
  HorsePicker& picker_;
};

}  // namespace hoofline
