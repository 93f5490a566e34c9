#include "viewer/qt/horse_picker_window.h"

#include <cstdlib>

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
    : RowListWindow("NoSuchHORSE", "HorseList", mainWindow), picker_(picker) {
  list()->SetLook(MappedPixelFont("Lucida Console", kRowHeight, true), kRowHeight,
                  QColor(255, 255, 0), InactiveCaptionTextColour());
  list()->setGeometry(0, 0, 576, 559);
  setFixedSize(576, 559);

  // A notch of the wheel scrolls as three presses of Up or Down do.
  list()->onWheel = [this](int notches) {
    for (int i = 0; i < 3 * std::abs(notches); ++i)
      picker_.KeyDown(notches > 0 ? kKeyUp : kKeyDown);
  };
}

void HorsePickerWindow::Refresh() {
  QStringList rows;
  for (int r = 0; r < HorsePicker::kRows; ++r) rows << FromCp437(picker_.Row(r));
  list()->ShowRows(rows, picker_.Selected());
}

// FormShow: just below the main window's top edge, near its left edge.
void HorsePickerWindow::Prepare() {
  Refresh();
  move(mainWindow().pos() + QPoint(4, 24));
}

}  // namespace hoofline
