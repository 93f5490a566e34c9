#include "viewer/windows/chart_browser.h"

#include "viewer/database/database_load.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"

namespace hoofline {

const std::string ChartBrowser::kNoTrack(16, '-');

ChartBrowser::ChartBrowser() {
  for (int r = 1; r <= kTrackRows; ++r) trackRows_.push_back(std::to_string(r));
}

void ChartBrowser::FormCreate(const StartupGlobals& globals) {
  dayLines_.clear();
  for (std::size_t i = 1; i <= globals.ChartDayCount && i < globals.ChartDays.size(); ++i) {
    dayLines_.push_back(DayText(globals.ChartDays[i]));
  }
  created_ = true;
}

void ChartBrowser::DateListBoxClick(const StartupGlobals& globals, int line) {
  if (line < 0 || line >= static_cast<int>(dayLines_.size())) return;
  std::vector<std::string> rows = TrackRowsFor(globals, line);
  if (rows.empty()) return;
  selectedDay_ = line;
  trackRows_ = std::move(rows);
}

std::vector<std::string> ChartBrowser::TrackRowsFor(const StartupGlobals& globals, int line) {
  // Row k + 1 of TrackPresence belongs to day line k.
  const std::size_t row = static_cast<std::size_t>(line) + 1;
  if (line < 0 || row > globals.ChartDayCount || row >= globals.TrackPresence.size()) return {};
  std::vector<std::string> rows(kTrackRows, kNoTrack);
  std::size_t count = 0;
  const auto& flags = globals.TrackPresence[row];
  for (unsigned t = 0; t < flags.size(); ++t) {
    if (flags[t] == 0) continue;
    if (count == rows.size()) rows.push_back(kNoTrack);
    rows[count++] = TrackName(t);
  }
  return rows;
}

}  // namespace hoofline
