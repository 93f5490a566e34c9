#include "viewer/qt/person_picker_dialog.h"

#include <QScreen>
#include <cstdlib>

#include "platform/qt/font_mapping.h"
#include "platform/qt/system_colours.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/shell/viewer_host.h"
#include "viewer/windows/person_picker.h"

namespace hoofline {
namespace {

bool IsTrainer(const PersonPicker& picker) {
  return picker.kind() == PersonPicker::Kind::Trainer;
}

}  // namespace

PersonPickerDialog::PersonPickerDialog(PersonPicker& picker, QWidget* mainWindow)
    : RowListWindow(IsTrainer(picker) ? "NoSuchTRAINER" : "NoSuchJockey",
                    IsTrainer(picker) ? "TrainerList" : "JockeyList", mainWindow),
      picker_(picker) {
  const bool trainer = IsTrainer(picker);
  list()->SetLook(MappedPixelFont("Lucida Console", kRowHeight, true), kRowHeight,
                  QColor(255, 255, 0), trainer ? GrayTextColour() : InactiveCaptionTextColour());
  list()->setGeometry(0, 0, kListSize, kListSize);
  setFixedSize(kListSize, kListSize);

  // A notch of the wheel scrolls as three presses of Up or Down do.
  list()->onWheel = [this](int notches) {
    for (int i = 0; i < 3 * std::abs(notches); ++i)
      picker_.KeyDown(notches > 0 ? kKeyUp : kKeyDown);
  };
}

void PersonPickerDialog::Refresh() {
  list()->ShowRows(FromCp437Rows(picker_.Rows()), picker_.SelectedRow());
  // What has been typed so far, in the caption: the list re-centres on it.
  const bool trainer = IsTrainer(picker_);
  const std::string& typed = picker_.PickTyped();
  setWindowTitle(typed.empty() ? objectName()
                               : QString(trainer ? "Trainer: " : "Jockey: ") + FromCp437(typed));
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

}  // namespace hoofline
