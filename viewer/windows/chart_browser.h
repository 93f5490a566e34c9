#pragma once

#include <string>
#include <vector>

namespace hoofline {

struct StartupGlobals;

// The chart browser (TChartBrowser) without its widgets: the day list built once from the
// start-up tables, and the track rows of the day last chosen. Nothing is handed back.
class ChartBrowser {
 public:
  static constexpr int kTrackRows = 30;
  static const std::string kNoTrack;  // the row text where no track is listed: 16 hyphens

  ChartBrowser();

  // FormCreate: DayText of ChartDays rows 1..ChartDayCount, the newest day first.
  void FormCreate(const StartupGlobals& globals);
  bool Created() const { return created_; }
  // DateListBoxClick: the track rows of day line `line` (0-based); a line outside the list
  // changes nothing.
  void DateListBoxClick(const StartupGlobals& globals, int line);

  const std::vector<std::string>& DayLines() const { return dayLines_; }
  // Before the first click they read "1" to "30".
  const std::vector<std::string>& TrackRows() const { return trackRows_; }
  // The race column: nothing fills it.
  const std::vector<std::string>& RaceRows() const { return raceRows_; }
  int SelectedDay() const { return selectedDay_; }

  // 30 rows of hyphens, then TrackName of each track present on that day in track-number
  // order; a day with more than 30 tracks gets one row per track. Empty for a line outside
  // the day list.
  static std::vector<std::string> TrackRowsFor(const StartupGlobals& globals, int line);

 private:
  bool created_ = false;
  std::vector<std::string> dayLines_;
  std::vector<std::string> trackRows_;
  std::vector<std::string> raceRows_;
  int selectedDay_ = -1;
};

}  // namespace hoofline
