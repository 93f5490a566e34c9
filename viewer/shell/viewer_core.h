#pragma once

#include <cstdint>
#include <string>

#include "viewer/database/database_load.h"
#include "viewer/reports/report_state.h"
#include "viewer/reports/screen_lines.h"
#include "viewer/shell/glass.h"
#include "viewer/shell/viewer_host.h"
#include "viewer/windows/book_directory.h"
#include "viewer/windows/chart_browser.h"
#include "viewer/windows/combo_list.h"
#include "viewer/windows/horse_history.h"
#include "viewer/windows/horse_picker.h"
#include "viewer/windows/person_picker.h"
#include "viewer/windows/web_links.h"

namespace hoofline {

// Everything one run of the viewer holds, with the main window's handlers. The Qt main window,
// the CLI and the tests all drive this object through the same calls; it reaches its face only
// through ViewerHost.
class ViewerCore {
 public:
  ViewerCore(Database& db, StartupGlobals& globals, ViewerHost& host);

  // Main window life (FormCreate, FormShow, FormClose). `resourcesFolder` holds History.Lst and
  // the condition books.
  void FormCreate();
  void FormShow(const std::string& resourcesFolder);
  void FormClose();

  // The name field.
  void NameEditEnter();
  // Returns the character to let through, or 0 when it is dropped.
  int NameEditKeyPress(int character);
  void NameEditKeyDown(int virtualKey);
  void NameEditExit();

  // Commands behind the labels and hidden buttons.
  void ChartButtonClick();
  void TrainerLabelClick();
  void JockeyLabelClick();
  void TrainerButtonClick() { TrainerLabelClick(); }
  void JockeyButtonClick() { JockeyLabelClick(); }
  void WebLinkLabelClick();
  void ChartLabelClick();
  void ShowChartBrowser();
  void HardCopyLabelClick();
  void HardCopy();
  void AlternateViewClick();
  void ORIENTClick();  // flips WideLayout; the view moves the window

  // The reports.
  void HorseReport(const std::string& name);
  void PreviousCardRace();
  void NextCardRace();

  // State, open to the views and the tests.
  Database& db;
  StartupGlobals& globals;
  ViewerHost& host;

  ScreenLines screen;
  GlassModel glass;
  ReportState report;
  NavigationState nav;
  std::uint8_t FigureView = 0;
  bool WideLayout = true;
  std::string ResourcesFolder;

  HorseHistory history;
  HorsePicker horsePicker;
  PersonPicker trainerPicker{PersonPicker::Kind::Trainer};
  PersonPicker jockeyPicker{PersonPicker::Kind::Jockey};
  ComboList combos;
  ChartBrowser chartBrowser;
  BookDirectory books;
  WebLinks webLinks;
};

}  // namespace hoofline
