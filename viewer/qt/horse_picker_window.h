#pragma once

#include "viewer/qt/side_windows.h"

namespace hoofline {

class HorsePicker;
class RowList;

// TNoSuchHORSE: the horse picker, a window with only a close box that is its list HorseList of
// 15 rows. Thin over the core's HorsePicker, which holds the rows, the selection and the keys.
class HorsePickerWindow : public ModalSideWindow {
  Q_OBJECT

 public:
  HorsePickerWindow(HorsePicker& picker, QWidget* mainWindow);

  RowList* list() const { return list_; }

 protected:
  void Prepare() override;
  QWidget* KeyboardFocus() const override;

 private:
  void Refresh();

  HorsePicker& picker_;
  RowList* list_;
};

}  // namespace hoofline
