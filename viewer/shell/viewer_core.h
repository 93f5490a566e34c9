#pragma once

#include <cstdint>
#include <string>

#include "viewer/database/database_load.h"
#include "viewer/database/database_watch.h"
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
//
// Store errors (DatabaseError) raised while a handler runs pass out of it unchanged, abandoning
// the rest of that handler (a report that fails adds nothing to GLASS); the face reports them.
class ViewerCore {
 public:
  ViewerCore(Database& db, StartupGlobals& globals, ViewerHost& host);

  // Main window life. FormCreate: GLASS gets the start-up notice (copied into ScreenLines rows
  // 1..24), black and aqua, the navigation flags their start values, the name field emptied and
  // a Shift press posted. The window's colour and caption and the desktop shortcut are the
  // view's. FormShow: the resources folder (History.Lst and the condition books) is made with
  // its parents and the history loaded; a failure is shown with host.ShowMessage and skips the
  // rest. The layout itself is the view's. FormClose: the history is saved, then the stores
  // closed; a failed save is shown with host.ShowMessage and the close goes on all the same.
  // Returns whether the history was saved (true when FormShow never ran: nothing to save).
  void FormCreate();
  void FormShow(const std::string& resourcesFolder);
  bool FormClose();
  std::string HistoryFilePath() const;  // ResourcesFolder + "/History.Lst"

  // The name field. The view calls NameEditEnter when the field gets the focus, NameEditExit
  // when it loses it to another control of the main window (not when a side window or another
  // program takes it). NameEditKeyDown runs the key table and returns true when the key is
  // consumed: then no character follows and the field's own editing must not see it. Otherwise
  // the view lets the field handle the key and, for a character, calls NameEditKeyPress, which
  // returns the character to let through or 0 when it is dropped.
  void NameEditEnter();
  int NameEditKeyPress(int character);
  bool NameEditKeyDown(int virtualKey);
  void NameEditExit();

  // Commands behind the labels and hidden buttons.
  void ChartButtonClick();  // the chart report, then ReplaceScreen when it drew
  void TrainerLabelClick();
  void JockeyLabelClick();
  void TrainerButtonClick() { TrainerLabelClick(); }
  void JockeyButtonClick() { JockeyLabelClick(); }
  void WebLinkLabelClick();
  void ChartLabelClick();
  void ShowChartBrowser();  // a race chosen in its race column is shown as ShowCardRace does
  // The chart of the race whose header is CHART.IDX record `record` (key `key`), as a card step
  // shows it: Left and Right then walk its card, Up returns to the horse last shown; the
  // history is not touched. Nothing happens for a day outside the chart days.
  void ShowCardRace(RaceKey key, std::int32_t record);
  void HardCopyLabelClick();  // the label teal while HardCopy runs
  void HardCopy();            // prints on host.Printer(); nothing without a printer
  // FigureView steps 0..3 (the label shows its digit); a horse on screen is drawn again at once
  // in the new view, in place of its old screen, while a chart on screen stays.
  void AlternateViewClick();
  void ORIENTClick();  // flips WideLayout; the view moves the window

  // Run first by every command that reads the database: when its files changed on disk (or a
  // read of them faulted), waits until they settle, loads them again, tells the host in a
  // notice and puts the new date into the start-up notice. A new database that does not load
  // raises its DatabaseError, which abandons the command; the next command tries again.
  void RefreshDatabase();

  // The reports, with the core's side windows behind their hooks.
  void HorseReport(const std::string& name);
  // The card steps of Left and Right while a chart is shown; a step runs the chart report.
  void PreviousCardRace();
  void NextCardRace();

  // GLASS: rows 1..24 added (black/aqua) or replacing every line (dark grey/yellow); the host
  // is told.
  void AppendScreen();
  void ReplaceScreen();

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
  DatabaseWatch databaseWatch;

 private:
  // How the next lookup came about: a Left/Right step (or Up back to the horse) keeps the
  // browsing state; any other lookup (typed, picked, from a combination line or the history
  // window) ends the browsing, so the horse is recorded in the history again.
  enum class Lookup { Fresh, Step };

  // Left/Right on a horse screen: the next filled history row that way, wrapping; nothing when
  // every row is an empty slot.
  void StepHistory(int direction);
  // Up at the newest start: the horse whose starts are listed, Enter pulse.
  void BackToHorse();
  void RedrawShownHorse();

  Lookup nextLookup_ = Lookup::Fresh;
  // The name the last found horse was shown under (its starts are the ones listed), and
  // whether its screen is the one GLASS shows last.
  std::string listedHorse_;
  bool horseFoundByReport_ = false;
  bool horseOnGlass_ = false;
};

}  // namespace hoofline
