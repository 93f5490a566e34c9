/*
 * Finds a day's rows in the start-up day table and merges the tracks of those rows into one sorted
 * list.
 */
#include "cli/chart_day_lookup.h"

#include <algorithm>

#include "viewer/database/database_load.h"
#include "viewer/windows/chart_browser.h"

namespace hoofline {

std::vector<int> DayLinesOf(const StartupGlobals& globals, DayNumber day) {
  std::vector<int> lines;
  for (std::size_t i = 1; i <= globals.ChartDayCount && i < globals.ChartDays.size(); ++i) {
    if (globals.ChartDays[i] == day) lines.push_back(static_cast<int>(i - 1));
  }
  return lines;
}

std::vector<unsigned> TracksOnDay(const StartupGlobals& globals, DayNumber day) {
  std::vector<unsigned> tracks;
  for (const int line : DayLinesOf(globals, day)) {
    for (const unsigned t : ChartBrowser::TracksOf(globals, line)) tracks.push_back(t);
  }
  std::sort(tracks.begin(), tracks.end());
  // Two lines can share a track, and unique drops only neighbours, hence the sort.
  tracks.erase(std::unique(tracks.begin(), tracks.end()), tracks.end());
  return tracks;
}

}  // namespace hoofline
