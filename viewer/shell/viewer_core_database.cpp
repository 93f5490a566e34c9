// A database updated while the viewer runs: the new files replace the old before a command reads
// them, and what the viewer holds from the old ones is brought up to date.
#include <algorithm>
#include <string>
#include <vector>

#include "viewer/shell/startup_notice.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

// The start-up notice while GLASS still shows it (until the first replace), and its copy in the
// screen rows (until the first report): the new date goes into its "updated through" line.
// Returns whether GLASS changed.
bool UpdateStartupNotice(GlassModel& glass, ScreenLines& screen, const std::string& oldText,
                         const std::string& newText) {
  const std::vector<std::string> oldNotice = StartupNotice(oldText);
  const std::vector<std::string> newNotice = StartupNotice(newText);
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
  for (std::size_t i = 0; i < newNotice.size(); ++i) glass.lines[i] = newNotice[i];
  return oldNotice != newNotice;
}

// The record numbers the arrow keys step through belong to the old CHART.IDX: found again from
// the race keys, which name the same races in the new files (0 where a race is gone).
void FindRaceEntriesAgain(Database& db, ReportState& report, bool chartShown) {
  const std::size_t last = std::min<std::size_t>(report.RaceCount, report.RaceKeys.size() - 1);
  ChartRecord record;
  for (std::size_t slot = 0; slot <= last; ++slot) {
    if (slot == 0 && !chartShown) continue;  // slot 0 holds the horse until a chart is shown
    const std::int32_t found = db.charts.ChartFind(report.RaceKeys[slot], record);
    report.RaceEntries[slot] = found > 0 ? found : 0;
  }
}

}  // namespace

void ViewerCore::RefreshDatabase() {
  const std::string oldText = globals.LastChartText;
  if (!databaseWatch.Refresh(db, globals)) return;

  FindRaceEntriesAgain(db, report, !nav.HorseShown);
  chartBrowser = ChartBrowser();  // its day list is built again from the new tables
  if (UpdateStartupNotice(glass, screen, oldText, globals.LastChartText)) host.GlassChanged(true);

  std::string notice = "Database updated through " + globals.LastChartText;
  for (const std::string& warning : databaseWatch.Warnings()) notice += "\n" + warning;
  host.ShowNotice(notice);
}

}  // namespace hoofline
