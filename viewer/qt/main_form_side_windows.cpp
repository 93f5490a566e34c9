// The side windows of the main window, created once at start-up in the viewer's fixed order:
// (the main window,) the combination list, the horse, trainer and jockey pickers, the horse
// history, the condition books, the help window, the web links and the chart browser. Each
// window is a dialog of its own file; adding one means creating it at its place here and
// registering it for its SideWindow kind.
#include "viewer/qt/help_form.h"
#include "viewer/qt/horse_history_window.h"
#include "viewer/qt/horse_picker_window.h"
#include "viewer/qt/main_form.h"

namespace hoofline {

void MainForm::CreateSideWindows() {
  // TNoSuchCOMBO: SideWindow::Combos.
  horsePickerWindow_ = new HorsePickerWindow(core_.horsePicker, this);
  sideWindows_.Add(SideWindow::HorsePicker, horsePickerWindow_);
  // TNoSuchTRAINER: SideWindow::TrainerPicker. TNoSuchJockey: SideWindow::JockeyPicker.
  horseHistoryWindow_ = new HorseHistoryWindow(core_.history, this);
  sideWindows_.Add(SideWindow::HorseHistory, horseHistoryWindow_);
  // TPDFbooks: SideWindow::ConditionBooks.
  helpForm_ = new HelpForm(this);
  // TWebLinkForm: SideWindow::WebLinks. TChartBrowser: SideWindow::ChartBrowser.
}

}  // namespace hoofline
