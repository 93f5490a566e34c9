// A database updated while the viewer runs: the new files replace the old before a command reads
// them, and what the viewer holds from the old ones is brought up to date.
#include <algorithm>
#include <string>
#include <vector>

#include "common/sample_marker.h"
#include "viewer/shell/startup_notice.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

// The start-up notice while GLASS still shows it (until the first replace), and its copy in the
// screen rows (until the first report): the new date goes into its "updated through" line.
// Returns whether GLASS changed.
bool UpdateStartupNotice(GlassModel& glass, ScreenLines& screen, const std::string& oldText,
                         const std::string& newText, bool sampleData) {
  // The old notice said "sample data" or not; the new one says what the folder holds now.
  std::vector<std::string> oldNotice = StartupNotice(oldText, false);
  if (glass.lines.empty() || glass.lines.size() < oldNotice.size() ||
      glass.lines[23] != oldNotice[23]) {
    oldNotice = StartupNotice(oldText, true);
  }
  const std::vector<std::string> newNotice = StartupNotice(newText, sampleData);
  for (int n = 1; n <= 23; ++n) {
    if (screen.row(n) != oldNotice[n]) break;
    if (n == 23) {
      for (int r = 1; r <= 23; ++r) screen.SetRow(r, newNotice[r]);
    }
  }
  if (glass.lines.size() < oldNotice.size()) return false;
  for (std::size_t i = 0; i < oldNotice.size(); ++i) {
    if (glass.lines[i] != oldNotice[i]) return false;
  }
  for (std::size_t i = 0; i < newNotice.size(); ++i) glass.lines.Replace(i, newNotice[i]);
  return oldNotice != newNotice;
}

// The record numbers the arrow keys step through belong to the old CHART.IDX: found again from
// the race keys, which name the same races in the new files. The starts end before the first
// race the new files do not hold (as the report's walk of the career ends at a race it cannot
// find); a chart shown of a race that is gone leaves nothing to step along its card.
void FindRaceEntriesAgain(Database& db, ReportState& report, NavigationState& nav) {
  const std::size_t last = std::min<std::size_t>(report.RaceCount, report.RaceKeys.size() - 1);
  for (std::size_t slot = 1; slot <= last; ++slot) {
    const ChartFound found = db.charts.ChartFind(report.RaceKeys[slot]);
    if (!found.Found()) {
      report.RaceCount = static_cast<std::uint16_t>(slot - 1);
      break;
    }
    report.RaceEntries[slot] = static_cast<std::int32_t>(found.record);
  }
  report.SelectedRace = std::min(report.SelectedRace, report.RaceCount);
  if (!nav.HorseShown) {  // slot 0 holds the race shown
    const ChartFound found = db.charts.ChartFind(report.RaceKeys[0]);
    if (found.Found()) {
      report.RaceEntries[0] = static_cast<std::int32_t>(found.record);
    } else {
      nav.HorseShown = true;
    }
  }
}

}  // namespace

void ViewerCore::RefreshDatabase() {
  const std::string oldText = globals.LastChartText;
  if (!databaseWatch.Refresh(db, globals)) return;

  FindRaceEntriesAgain(db, report, nav);
  chartBrowser = ChartBrowser();  // its day list is built again from the new tables
  if (UpdateStartupNotice(glass, screen, oldText, globals.LastChartText,
                          HoldsSampleMarker(globals.DataRoot))) {
    host.GlassChanged(true);
  }

  std::string notice = "Database updated through " + globals.LastChartText;
  for (const std::string& warning : databaseWatch.Warnings()) notice += "\n" + warning;
  host.ShowNotice(notice);
}

}  // namespace hoofline
