#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/database/chart_day_walk.h"
#include "viewer/database/charts.h"
#include "viewer/database/database_source.h"
#include "viewer/database/horses.h"
#include "viewer/database/people.h"
#include "viewer/database/race_key.h"

namespace hoofline {

// The four stores of one run.
struct Database {
  Charts charts;
  Horses horses;
  Jockeys jockeys;
  Trainers trainers;

  // Closes in the viewer's closing order: jockeys, trainers, horses, charts.
  void CloseAll();
};

struct LoadOptions {
  std::optional<std::string> dataRoot;  // default: UserProfile + "/QuillmoorData/Hoofline/Data/"
  std::optional<DayNumber> today;       // default: the local date
  // Where the files are read from (DataRoot is then its Folder()); default: the folder DataRoot.
  std::shared_ptr<const DatabaseSource> source;
};

// What the start-up load computes. Rows of ChartDays and TrackPresence are sized to the data:
// row 0 is unused (day 0, no tracks), rows 1..ChartDayCount hold the day stretches newest first
// (2 and 16 bytes a row).
struct StartupGlobals {
  std::string DataRoot;
  DayNumber Today = 0;
  std::uint16_t CurrentYear = 0;
  DayNumber FirstChartDay = 0;
  DayNumber LastChartDay = 0;
  std::string LastChartText;  // DayText of LastChartDay, 15 characters
  std::vector<DayNumber> ChartDays;
  std::uint32_t ChartDayCount = 0;
  std::vector<TrackFlags> TrackPresence;
  std::int32_t CurrentHorse = 0;
  std::uint16_t CurrentTrainer = 0;
  std::uint16_t CurrentJockey = 0;
  // The options of the load, for loading the same folder again when its files change.
  LoadOptions LoadedWith;
};

// What the load has to say besides its globals: warnings about the folder (a file name spelled
// in two letter cases), each naming the folder.
struct LoadResult {
  std::vector<std::string> warnings;
};

// DataRoot for a given profile folder (kept whole, however long).
std::string DefaultDataRoot(const std::string& userProfile);
// The local date as a DayNumber (days since 30 December 1899 minus 26996).
DayNumber LocalToday();
// A calendar date as a DayNumber (for --today and tests); nullopt outside day 0..65535.
std::optional<DayNumber> DayNumberFromDate(int year, int month, int day);

// The start-up load: opens every store, checks that CHART.MAP and HORSE.MAP point inside
// CHART.IDX and HORSE.IDX, computes the globals. Raises DatabaseError, naming the folder and the
// file.
LoadResult LoadDatabase(Database& db, StartupGlobals& globals, const LoadOptions& options);

}  // namespace hoofline
