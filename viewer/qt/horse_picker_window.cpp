#include "viewer/qt/horse_picker_window.h"

#include "platform/qt/font_mapping.h"
#include "platform/qt/system_colours.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/horse_picker.h"

namespace hoofline {
namespace {

constexpr int kRowHeight = 37;

}  // namespace

HorsePickerWindow::HorsePickerWindow(HorsePicker& picker, QWidget* mainWindow)
    : ModalSideWindow("NoSuchHORSE", mainWindow),
      picker_(picker),
      list_(new RowList("HorseList", this)) {
  list_->SetLook(MappedPixelFont("Lucida Console", kRowHeight, true), kRowHeight,
                 QColor(255, 255, 0), InactiveCaptionTextColour());
  list_->setGeometry(0, 0, 576, 559);
  setFixedSize(576, 559);

  list_->onKeyDown = [this](int key) { return picker_.KeyDown(key); };
  list_->onKeyPress = [this](int character) { return picker_.KeyPress(character); };
  list_->onMouseDown = [this](int row) {
    return picker_.MouseDown(row < 0 ? picker_.Selected() : row);
  };
  list_->onChanged = [this] { Refresh(); };
  connect(list_, &RowList::closeRequested, this, &QDialog::done);
}

void HorsePickerWindow::Refresh() {
  QStringList rows;
  for (int r = 0; r < HorsePicker::kRows; ++r) rows << FromCp437(picker_.Row(r));
  list_->ShowRows(rows, picker_.Selected());
}

// FormShow: just below the main window's top edge, near its left edge.
void HorsePickerWindow::Prepare() {
  Refresh();
  move(mainWindow().pos() + QPoint(4, 24));
}

QWidget* HorsePickerWindow::KeyboardFocus() const {
  return list_;
}

}  // namespace hoofline
