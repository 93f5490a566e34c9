// The side windows of the main window: the combination list, the horse, trainer and jockey
// pickers, the horse history, the condition books, the help window, the web links and the chart
// browser. Each is made the first time it is opened and kept from then on (a start makes none
// of them: the user sees the main window sooner, and no differently). Each window is a dialog
// of its own file; adding one means registering its maker here for its SideWindow kind. A
// window over one list hands its keys and mouse presses to the core, which routes them to the
// open window's logic object.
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

template <typename Make>
void MainForm::AddListWindow(SideWindow kind, Make make) {
  sideWindows_.Add(kind, [this, make]() -> ModalSideWindow* {
    auto* window = make();
    RouteToCore(window->list());
    return window;
  });
}

void MainForm::CreateSideWindows() {
  AddListWindow(SideWindow::Combos,
                [this] { return new ComboListDialog(core_.combos, this, &core_.ResourcesFolder); });
  AddListWindow(SideWindow::HorsePicker,
                [this] { return new HorsePickerWindow(core_.horsePicker, this); });
  AddListWindow(SideWindow::TrainerPicker,
                [this] { return new PersonPickerDialog(core_.trainerPicker, this); });
  AddListWindow(SideWindow::JockeyPicker,
                [this] { return new PersonPickerDialog(core_.jockeyPicker, this); });
  AddListWindow(SideWindow::HorseHistory, [this] {
    return new HorseHistoryWindow(core_.history, core_.ResourcesFolder, this);
  });
  AddListWindow(SideWindow::ConditionBooks,
                [this] { return new BookDirectoryDialog(core_.books, this); });
  helpWanted_ = true;
  AddListWindow(SideWindow::WebLinks, [this] { return new WebLinksDialog(core_.webLinks, this); });
  sideWindows_.Add(SideWindow::ChartBrowser, [this] {
    return new ChartBrowserDialog(core_.chartBrowser, core_.db, core_.globals, this);
  });
}

HorsePickerWindow* MainForm::horsePickerWindow() {
  return static_cast<HorsePickerWindow*>(sideWindows_.Window(SideWindow::HorsePicker));
}

HorseHistoryWindow* MainForm::horseHistoryWindow() {
  return static_cast<HorseHistoryWindow*>(sideWindows_.Window(SideWindow::HorseHistory));
}

HelpForm* MainForm::helpForm() {
  if (helpForm_ == nullptr && helpWanted_) helpForm_ = new HelpForm(this);
  return helpForm_;
}

}  // namespace hoofline
