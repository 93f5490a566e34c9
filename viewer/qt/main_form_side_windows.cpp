// The side windows of the main window, created once at start-up in the viewer's fixed order:
// (the main window,) the combination list, the horse, trainer and jockey pickers, the horse
// history, the condition books, the help window, the web links and the chart browser. Each
// window is a dialog of its own file; adding one means creating it at its place here and
// registering it for its SideWindow kind. A window over one list hands its keys and mouse
// presses to the core, which routes them to the open window's logic object.
#include "viewer/qt/book_directory_dialog.h"
#include "viewer/qt/chart_browser_dialog.h"
#include "viewer/qt/combo_line_view.h"
#include "viewer/qt/combo_list_dialog.h"
#include "viewer/qt/help_form.h"
#include "viewer/qt/horse_history_window.h"
#include "viewer/qt/horse_picker_window.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/person_picker_dialog.h"
#include "viewer/qt/row_list.h"
#include "viewer/qt/web_links_dialog.h"

namespace hoofline {

template <typename List>
void MainForm::RouteToCore(List* list) {
  list->onKey = [this](int key, int character) {
    return SideWindowInput([&] { return core_.SideWindowKey(key, character); });
  };
  list->onMouseDown = [this](int row) {
    return SideWindowInput([&] { return core_.SideWindowMouseDown(row); });
  };
}

int MainForm::SideWindowInput(const std::function<int()>& input) {
  // An error (a store file cut while the window reads it) closes the window and then ends the
  // command that opened it (ShowModal raises it again), as an error in any handler does; it
  // never passes through the window's event loop.
  try {
    return input();
  } catch (...) {
    sideWindowError_ = std::current_exception();
    return kModalCancelled;
  }
}

void MainForm::AddListWindow(SideWindow kind, RowListWindow* window) {
  RouteToCore(window->list());
  sideWindows_.Add(kind, window);
}

void MainForm::CreateSideWindows() {
  auto* combos = new ComboListDialog(core_.combos, this, &core_.ResourcesFolder);
  RouteToCore(combos->list());
  sideWindows_.Add(SideWindow::Combos, combos);
  horsePickerWindow_ = new HorsePickerWindow(core_.horsePicker, this);
  AddListWindow(SideWindow::HorsePicker, horsePickerWindow_);
  AddListWindow(SideWindow::TrainerPicker, new PersonPickerDialog(core_.trainerPicker, this));
  AddListWindow(SideWindow::JockeyPicker, new PersonPickerDialog(core_.jockeyPicker, this));
  horseHistoryWindow_ = new HorseHistoryWindow(core_.history, core_.ResourcesFolder, this);
  AddListWindow(SideWindow::HorseHistory, horseHistoryWindow_);
  AddListWindow(SideWindow::ConditionBooks, new BookDirectoryDialog(core_.books, this));
  helpForm_ = new HelpForm(this);
  AddListWindow(SideWindow::WebLinks, new WebLinksDialog(core_.webLinks, this));
  sideWindows_.Add(SideWindow::ChartBrowser,
                   new ChartBrowserDialog(core_.chartBrowser, core_.db, core_.globals, this));
}

}  // namespace hoofline
