/*
 * Runs the main window's life, its report commands and the movement of finished screens to GLASS.
 * A report draws into the shared `screen`; a chart then replaces all of GLASS, while a horse's
 * rows wait there for AppendScreen. HorseReport notes whether a horse was found, and AppendScreen
 * turns that note into the flag that lets a change of view redraw the horse. The report and card
 * commands refresh the database before they read it.
 */
#include "viewer/shell/viewer_core.h"

#include <filesystem>
#include <system_error>

#include "common/sample_marker.h"
#include "viewer/reports/chart_report.h"
#include "viewer/reports/horse_report.h"
#include "viewer/shell/hard_copy.h"
#include "viewer/shell/startup_notice.h"

namespace hoofline {

// Only references are kept, so the database, the globals and the host must outlive this object.
ViewerCore::ViewerCore(Database& database, StartupGlobals& startup, ViewerHost& face)
    : db(database), globals(startup), host(face) {}

void ViewerCore::FormCreate() {
  glass.Clear();
  for (const std::string& line :
       StartupNotice(globals.LastChartText, HoldsSampleMarker(globals.DataRoot))) {
    glass.AddLine(line);
  }
  // GLASS lines 1..24 become screen rows 1..24, so the notice can be printed; GLASS has no
  // line 24, so row 24 ends empty.
  for (int n = 1; n <= 24; ++n) {
    screen.SetRow(n, n < static_cast<int>(glass.lines.size()) ? glass.lines[n] : std::string());
  }
  glass.SetColours(kGlassBlack, kGlassAqua);
  glass.firstNewLine = 0;
  host.GlassChanged(true);

  nav.HorseShown = true;
  nav.HistoryPos = 0;
  nav.BrowsingHistory = false;
  host.SetNameText("");
  // The key is only queued here. Run through Input, it is delivered after this handler returns,
  // when the flags above are set.
  PostKey(kKeyShift);
}

void ViewerCore::FormShow(const std::string& resourcesFolder) {
  ResourcesFolder = resourcesFolder;
  std::error_code error;
  std::filesystem::create_directories(resourcesFolder, error);
  // The error code is tested because create_directories also returns false for a folder that
  // already exists, which is no failure.
  if (error) {
    host.ShowMessage(resourcesFolder + ": " + error.message());
    return;
  }
  try {
    history.LoadHistoryFile(HistoryFilePath());
  } catch (const HistoryFileError& e) {
    host.ShowMessage(e.what());
    return;
  }
  nav.HistoryShownOnce = false;
}

std::string ViewerCore::HistoryFilePath() const {
  return ResourcesFolder + "/History.Lst";
}

bool ViewerCore::FormClose() {
  bool saved = true;
  if (!ResourcesFolder.empty()) {
    try {
      history.SaveHistoryFile(HistoryFilePath());
    } catch (const HistoryFileError& e) {
      // The old file is still whole; the viewer ends all the same rather than stay open.
      saved = false;
      host.ShowMessage(std::string("The horse history could not be saved.\n") + e.what());
    }
  }
  db.CloseAll();
  return saved;
}

void ViewerCore::AppendScreen() {
  glass.AppendScreen(screen);
  // A screen drawn for a name that was not found clears the flag, so RedrawShownHorse leaves that
  // screen alone.
  horseOnGlass_ = horseFoundByReport_;
  host.GlassChanged(false);
}

void ViewerCore::ReplaceScreen() {
  glass.ReplaceScreen(screen);
  horseOnGlass_ = false;
  host.GlassChanged(true);
}

void ViewerCore::HorseReport(const std::string& name) {
  RefreshDatabase();
  HorseReportContext ctx{db, globals, screen, report, nav, FigureView, {}, {}};
  ctx.openHorsePicker = [this](std::int32_t nearest, std::string& chosenRowText) {
    // The picker is filled before ShowModal, because keys already posted reach it there before the
    // face shows the window.
    horsePicker.Open(nearest, db.horses);
    const int result = ShowModal(SideWindow::HorsePicker);
    // Without a choice the caller's text stays as it was, and only the result tells of it.
    if (result == kModalChosen) chosenRowText = horsePicker.SelectedText();
    return result;
  };
  ctx.recordHistoryName = [this](const std::string& shown) { history.RecordHistoryName(shown); };
  ctx.horseFound = [this](const std::string& shown) {
    listedHorse_ = shown;
    horseFoundByReport_ = true;
  };
  // Cleared first, so a lookup that finds nothing cannot pass for the horse found before it.
  horseFoundByReport_ = false;
  // The qualified name calls the free function; unqualified, it would name this member.
  hoofline::HorseReport(ctx, name);
}

void ViewerCore::ChartButtonClick() {
  RefreshDatabase();
  ChartReportContext ctx{db, globals, screen, report, nav};
  if (ChartReport(ctx)) ReplaceScreen();
}

void ViewerCore::PreviousCardRace() {
  // New files can renumber the chart records, so the refresh finds them again before the step uses
  // them.
  RefreshDatabase();
  ChartReportContext ctx{db, globals, screen, report, nav};
  if (hoofline::PreviousCardRace(ctx)) ChartButtonClick();
}

void ViewerCore::NextCardRace() {
  RefreshDatabase();
  ChartReportContext ctx{db, globals, screen, report, nav};
  if (hoofline::NextCardRace(ctx)) ChartButtonClick();
}

void ViewerCore::HardCopyLabelClick() {
  host.SetPrintLabelBusy(true);
  // The label turns back to money green even when printing fails.
  struct LabelReset {
    ViewerHost& host;
    ~LabelReset() { host.SetPrintLabelBusy(false); }
  } reset{host};
  HardCopy();
}

void ViewerCore::HardCopy() {
  HardCopyPrinter* printer = host.Printer();
  if (printer == nullptr) return;
  // Prints the rows in `screen`, not the longer text that GLASS may hold.
  hoofline::HardCopy(screen, report.ReportTitle, *printer);
}

void ViewerCore::AlternateViewClick() {
  // The remainder wraps the view: 2 gives 3, and 3 gives 4 % 4 = 0. The step counts even when no
  // horse is redrawn.
  FigureView = static_cast<std::uint8_t>((FigureView + 1) % 4);
  RedrawShownHorse();
}

void ViewerCore::RedrawShownHorse() {
  // The size test also guards the subtraction below: the size is unsigned, so 20 - 24 would wrap
  // to a huge number.
  if (!horseOnGlass_ || !nav.HorseShown || listedHorse_.empty() || glass.lines.size() < 24) {
    return;
  }
  // The same horse again: neither the history nor the browsing state moves, and a name from a
  // combination line still waiting for its Enter stays waiting.
  const NavigationState navigation = nav;
  const bool fromCombos = report.NameFromCombos;
  report.NameFromCombos = false;
  // The hooks stay empty, so this run opens no picker and records no history name.
  HorseReportContext ctx{db, globals, screen, report, nav, FigureView, {}, {}};
  hoofline::HorseReport(ctx, listedHorse_);
  nav = navigation;
  report.NameFromCombos = fromCombos;
  // Its old screen goes, the new one takes its place at the foot of GLASS.
  glass.lines.resize(glass.lines.size() - 24);
  // GLASS is cut only after the report has returned, so a store error raised in it leaves the old
  // screen standing. From 48 lines, 24 remain and AppendScreen adds the new ones.
  host.GlassChanged(false);
  // With no horseFound hook in this run, the flag is set by hand; AppendScreen copies it, and the
  // next change of view needs it.
  horseFoundByReport_ = true;
  AppendScreen();
}

void ViewerCore::ORIENTClick() {
  WideLayout = !WideLayout;
}

}  // namespace hoofline
