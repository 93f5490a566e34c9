#pragma once

#include <QDialog>

#include "viewer/qt/side_windows.h"

namespace hoofline {

class HorsePicker;
class RowList;

// TNoSuchHORSE: the horse picker, a window with only a close box that is its list HorseList of
// 15 rows. Thin over the core's HorsePicker, which holds the rows, the selection and the keys.
class HorsePickerWindow : public QDialog, public ModalSideWindow {
  Q_OBJECT

 public:
  HorsePickerWindow(HorsePicker& picker, QWidget* mainWindow);

  int ShowModalOver(QWidget& mainWindow) override;
  RowList* list() const { return list_; }

 private:
  void Refresh();
  void Place();

  HorsePicker& picker_;
  RowList* list_;
  QWidget* mainWindow_;
};

}  // namespace hoofline
