#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/database/race_key.h"
#include "viewer/windows/card_races.h"

namespace hoofline {

struct Database;
struct StartupGlobals;

// The chart browser (TChartBrowser) without its widgets: the day list built once, when the
// window is first shown, from the start-up tables; the track rows of the day last chosen; the
// races of the track last chosen. A race chosen in the race column is handed back.
class ChartBrowser {
 public:
  static constexpr int kTrackRows = 30;
  static const std::string kNoTrack;  // the row text where no track is listed: 16 hyphens

  ChartBrowser();

  // FormCreate: the day list, DayText of ChartDays rows 1..ChartDayCount, the newest day first.
  // Only the days are kept; a line's text is made when it is asked for, so a damaged index
  // with a line for every record costs two bytes a line.
  void FormCreate(const StartupGlobals& globals);
  bool Created() const { return created_; }
  // Tells one building of the day list from any other, in this browser or one it was replaced
  // by (0: not built): a view shows the lines anew when it changes.
  std::uint64_t DayListBuild() const { return dayListBuild_; }
  // DateListBoxClick: the track rows of day line `line` (0-based); a line outside the list
  // changes nothing.
  void DateListBoxClick(const StartupGlobals& globals, int line);

  int DayLineCount() const;
  // The text of day line `line` (0-based); empty outside the list.
  std::string DayLine(int line) const;
  // Every day line's text, for a listing of the whole list.
  std::vector<std::string> DayLines() const;
  // Before the first click they read "1" to "30".
  const std::vector<std::string>& TrackRows() const { return trackRows_; }
  // TrackListBoxClick: the race column for the track on track row `row` of the chosen day; a
  // hyphen row (or a row outside the list) empties it. Store errors pass through.
  void TrackListBoxClick(Database& db, const StartupGlobals& globals, int row);
  // Enter or a double-click on race line `line`: the race becomes the chosen one and the window
  // closes with modal result 1; a line outside the column keeps it open (kStayOpen).
  int RaceListBoxChoose(int line);
  // The race last chosen in the race column, if the window closed by choosing one.
  const std::optional<CardRace>& ChosenRace() const { return chosen_; }
  // Opening the window forgets the race chosen last time.
  void ForgetChosenRace() { chosen_.reset(); }

  // The race column: the lines of the races of the chosen track.
  const std::vector<std::string>& RaceRows() const { return raceRows_; }
  int SelectedDay() const { return selectedDay_; }
  // The track number of each track row of the chosen day (nullopt for a hyphen row).
  const std::vector<std::optional<unsigned>>& TrackNumbers() const { return trackNumbers_; }

  // 30 rows of hyphens, then TrackName of each track present on that day in track-number
  // order; a day with more than 30 tracks gets one row per track. Empty for a line outside
  // the day list.
  static std::vector<std::string> TrackRowsFor(const StartupGlobals& globals, int line);
  // The track numbers present on day line `line`, in track-number order.
  static std::vector<unsigned> TracksOf(const StartupGlobals& globals, int line);

 private:
  bool created_ = false;
  std::uint64_t dayListBuild_ = 0;
  std::vector<DayNumber> days_;  // the day of each day line
  std::vector<std::string> trackRows_;
  std::vector<std::optional<unsigned>> trackNumbers_;
  std::vector<std::string> raceRows_;
  std::vector<CardRace> races_;
  std::optional<CardRace> chosen_;
  int selectedDay_ = -1;
};

}  // namespace hoofline
