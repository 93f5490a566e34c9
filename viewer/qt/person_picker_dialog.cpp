#include "viewer/qt/person_picker_dialog.h"

#include <QScreen>

#include "platform/qt/font_mapping.h"
#include "platform/qt/system_colours.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/shell/viewer_host.h"
#include "viewer/windows/person_picker.h"

namespace hoofline {
namespace {

bool IsScrollKey(int virtualKey) {
  switch (virtualKey) {
    case kKeyUp:
    case kKeyDown:
    case kKeyPageUp:
    case kKeyPageDown:
    case kKeyHome:
    case kKeyEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

PersonPickerDialog::PersonPickerDialog(PersonPicker& picker, QWidget* mainWindow)
    : ModalSideWindow(
          picker.kind() == PersonPicker::Kind::Trainer ? "NoSuchTRAINER" : "NoSuchJockey",
          mainWindow),
      picker_(picker),
      list_(nullptr) {
  const bool trainer = picker.kind() == PersonPicker::Kind::Trainer;
  list_ = new RowList(trainer ? "TrainerList" : "JockeyList", this);
  list_->SetLook(MappedPixelFont("Lucida Console", kRowHeight, true), kRowHeight,
                 QColor(255, 255, 0), trainer ? GrayTextColour() : InactiveCaptionTextColour());
  list_->setGeometry(0, 0, kListSize, kListSize);
  setFixedSize(kListSize, kListSize);

  list_->onKeyDown = [this](int key) {
    if (!IsScrollKey(key)) return false;
    picker_.KeyDown(key);
    return true;
  };
  list_->onKeyPress = [this](int character) { return picker_.KeyPress(character); };
  // A press below the rows keeps the selection; the picker chooses all the same.
  list_->onMouseDown = [this](int row) { return picker_.MouseDown(row); };
  list_->onChanged = [this] { Refresh(); };
  connect(list_, &RowList::closeRequested, this, &QDialog::done);
}

void PersonPickerDialog::Refresh() {
  list_->ShowRows(FromCp437Rows(picker_.Rows()), picker_.SelectedRow());
}

void PersonPickerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormShow: just below the main window's top edge; across, the window stays centred on the
  // screen.
  const QScreen* screen = mainWindow().screen();
  const int left =
      screen == nullptr ? x() : screen->geometry().center().x() - frameGeometry().width() / 2;
  move(left, mainWindow().frameGeometry().top() + 24);
}

void PersonPickerDialog::Prepare() {
  Refresh();
}

QWidget* PersonPickerDialog::KeyboardFocus() const {
  return list_;
}

}  // namespace hoofline
