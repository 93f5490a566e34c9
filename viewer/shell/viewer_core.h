#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "viewer/database/database_load.h"
#include "viewer/database/database_watch.h"
#include "viewer/reports/report_state.h"
#include "viewer/reports/screen_lines.h"
#include "viewer/shell/glass.h"
#include "viewer/shell/viewer_host.h"
#include "viewer/shell/viewer_input.h"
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

  // Input from the faces. The core keeps the main window's focus and the posted keys: a face
  // hands it each key and focus move and draws what the host calls tell it. Every input runs
  // its handlers to the end and then, unless it came while another handler was running (a key
  // at a side window that a command opened), delivers the keys they posted, in order, each to
  // the control that has the focus when it is delivered. A store error raised by a handler
  // leaves the keys not yet delivered waiting for DeliverPostedKeys.
  //
  // Runs `handler` as one input (a click on a label or button, the window's creation).
  void Input(const std::function<void()>& handler);
  // A key going down in the name field; `character` is what it types (0 for none). The key
  // table runs first (NameEditKeyDown); a key it does not consume goes on to the character
  // filter (NameEditKeyPress) and what passes to the field's own editing (host.EditNameField).
  // Nothing happens while the field does not have the focus.
  void NameEditKey(int virtualKey, int character);
  // The keyboard moves to `to` (Enter handing GLASS the focus, the field taking it back after a
  // message): the name field's exit (the lookup) or entry runs. Nothing happens when it is there
  // already. Delivers no posted keys by itself: a face runs it inside Input when the move is the
  // user's.
  void MoveFocus(Focus to);
  Focus focus() const { return focus_; }

  // A key press to be handled once the running handler has returned.
  void PostKey(int virtualKey) { postedKeys.Post(virtualKey); }
  // Delivers the posted keys one by one until none is left (nothing while a handler runs).
  // Raises std::runtime_error, dropping the rest, when they keep coming (the handlers loop).
  void DeliverPostedKeys();
  std::size_t PendingKeys() const { return postedKeys.Count(); }

  // Opens a side window over its logic object. The keys posted before it opened reach it first,
  // as if typed into it; when one of them closes it, its result is the answer and the face is
  // not asked. Otherwise the face shows it (host.ShowModal). Returns the modal result.
  int ShowModal(SideWindow window);
  // A key at the side window that is open (`character` what it types, 0 for none) and a press
  // of any mouse button on its list (`row` -1 below the rows): the modal result, or kStayOpen.
  int SideWindowKey(int virtualKey, int character);
  int SideWindowMouseDown(int row);

  // The name field's handlers, as the inputs above run them. NameEditEnter runs when the field
  // gets the focus, NameEditExit when it loses it to another control of the main window (not
  // when a side window or another program takes it). NameEditKeyDown runs the key table and
  // returns true when the key is consumed: then no character follows and the field's own
  // editing must not see it. NameEditKeyPress returns the character to let through or 0 when it
  // is dropped.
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
  PostedKeys postedKeys;
  DatabaseWatch databaseWatch;

  // The most characters the name field holds when typed into.
  static constexpr std::size_t kNameFieldLength = 24;

 private:
  // A key at the name field (typed, or posted and delivered), once the focus has been checked.
  void NameFieldKey(int virtualKey, int character);

  Focus focus_ = Focus::NameEdit;
  int handlersRunning_ = 0;
  std::vector<SideWindow> openWindows_;  // innermost last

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
