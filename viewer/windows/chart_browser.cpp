/*
 * Holds the state behind three linked lists: days, the tracks of the chosen day, and the races at
 * the chosen track. FormCreate fills the days from the globals, a day click rebuilds the track
 * rows, a track click loads the races from the database, and choosing a race stores a copy for the
 * caller. Each click drops the races listed below it once its day is accepted.
 */
#include "viewer/windows/chart_browser.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>

#include "viewer/database/database_load.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

const std::string ChartBrowser::kNoTrack(16, '-');

// Until a day is clicked the rows show plain numbers; no track number stands behind them, so
// clicking one loads no races.
ChartBrowser::ChartBrowser() {
  for (int r = 1; r <= kTrackRows; ++r) trackRows_.push_back(std::to_string(r));
}

void ChartBrowser::FormCreate(const StartupGlobals& globals) {
  // Shared by all instances, so each build gets a number of its own, and a changed number marks a
  // new day list.
  static std::atomic<std::uint64_t> lastBuild{0};
  // Row 0 of ChartDays is not a day line: with a count of 3, rows 1 to 3 are copied and end is 4,
  // unless the table is shorter.
  const std::size_t end =
      std::min<std::size_t>(std::size_t{globals.ChartDayCount} + 1, globals.ChartDays.size());
  days_.clear();
  if (end > 1) {
    days_.assign(globals.ChartDays.begin() + 1,
                 globals.ChartDays.begin() + static_cast<std::ptrdiff_t>(end));
  }
  // A list model counts its rows in int.
  if (days_.size() > static_cast<std::size_t>(INT_MAX)) days_.resize(INT_MAX);
  dayListBuild_ = ++lastBuild;
  created_ = true;
}

int ChartBrowser::DayLineCount() const {
  return static_cast<int>(days_.size());
}

std::string ChartBrowser::DayLine(int line) const {
  if (line < 0 || line >= DayLineCount()) return {};
  return DayText(days_[static_cast<std::size_t>(line)]);
}

std::vector<std::string> ChartBrowser::DayLines() const {
  std::vector<std::string> lines;
  lines.reserve(days_.size());
  for (const DayNumber day : days_) lines.push_back(DayText(day));
  return lines;
}

void ChartBrowser::DateListBoxClick(const StartupGlobals& globals, int line) {
  if (line < 0 || line >= DayLineCount()) return;
  std::vector<std::string> rows = TrackRowsFor(globals, line);
  // The rows are worked out before any member changes, so a day without track data leaves the
  // earlier selection whole.
  if (rows.empty()) return;
  selectedDay_ = line;
  trackRows_ = std::move(rows);
  trackNumbers_.assign(trackRows_.size(), std::nullopt);
  const std::vector<unsigned> tracks = TracksOf(globals, line);
  // TrackRowsFor walks the same TracksOf list, so index i means the same track in both; the dashed
  // filler rows keep nullopt.
  for (std::size_t i = 0; i < tracks.size(); ++i) trackNumbers_[i] = tracks[i];
  // The races shown belonged to the day before.
  races_.clear();
  raceRows_.clear();
}

void ChartBrowser::TrackListBoxClick(Database& db, const StartupGlobals& globals, int row) {
  // Clearing comes before the checks, so a click on a filler row empties the race list.
  races_.clear();
  raceRows_.clear();
  if (row < 0 || row >= static_cast<int>(trackNumbers_.size()) || !trackNumbers_[row]) return;
  // Day line k is row k + 1 of ChartDays, the offset FormCreate introduced.
  const std::size_t dayRow = static_cast<std::size_t>(selectedDay_) + 1;
  if (dayRow >= globals.ChartDays.size()) return;
  races_ = CardRaces(db, globals.ChartDays[dayRow], *trackNumbers_[row]);
  for (const CardRace& race : races_) raceRows_.push_back(race.line);
}

int ChartBrowser::RaceListBoxChoose(int line) {
  if (line < 0 || line >= static_cast<int>(races_.size())) return kStayOpen;
  chosen_ = races_[line];
  return kModalChosen;
}

std::vector<unsigned> ChartBrowser::TracksOf(const StartupGlobals& globals, int line) {
  const std::size_t row = static_cast<std::size_t>(line) + 1;
  // A negative line is tested first because its cast to an unsigned type yields a meaningless row.
  if (line < 0 || row > globals.ChartDayCount || row >= globals.TrackPresence.size()) return {};
  std::vector<unsigned> tracks;
  const auto& flags = globals.TrackPresence[row];
  for (unsigned t = 0; t < flags.size(); ++t) {
    if (flags[t] != 0) tracks.push_back(t);
  }
  return tracks;
}

std::vector<std::string> ChartBrowser::TrackRowsFor(const StartupGlobals& globals, int line) {
  // Row k + 1 of TrackPresence belongs to day line k.
  const std::size_t row = static_cast<std::size_t>(line) + 1;
  if (line < 0 || row > globals.ChartDayCount || row >= globals.TrackPresence.size()) return {};
  std::vector<std::string> rows(kTrackRows, kNoTrack);
  std::size_t count = 0;
  for (const unsigned t : TracksOf(globals, line)) {
    // The list has at least kTrackRows rows and grows when a day has more tracks than that.
    if (count == rows.size()) rows.push_back(kNoTrack);
    rows[count++] = TrackName(t);
  }
  return rows;
}

}  // namespace hoofline
