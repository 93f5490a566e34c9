#include "viewer/database/database_load.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>

#include "common/environs.h"
#include "viewer/database/chart_day_walk.h"
#include "viewer/database/database_checks.h"
#include "viewer/database/database_names.h"
#include "viewer/database/database_watch.h"
#include "viewer/database/utilities.h"

namespace hoofline {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Day 0 of the database; the platform's day count (days since 30 December 1899) minus 26996.
constexpr sys_days kDayZero =
    sys_days{std::chrono::year{1973} / std::chrono::November / std::chrono::day{28}};

// The walk of CHART.MAP from its last searched record back to record 1, straight over the mapped
// bytes: one bounds check for the whole walk, no call per record. Because each run is sorted and
// the walk goes backwards, the days come out newest first, the added run's before the main run's.
// A big map is walked on threads of their own while the load goes on.
class ChartDayWalk {
 public:
  explicit ChartDayWalk(const Charts& charts)
      : total_(SearchedRecords(charts)),
        walk_(total_ == 0 ? nullptr : charts.MapFile().Records(1, total_), total_,
              DayWalkChunks(total_)) {}

  void Finish(StartupGlobals& globals) {
    globals.ChartDays.assign(1, 0);  // row 0 is never used
    globals.TrackPresence.assign(1, {});
    walk_.Finish(globals.ChartDays, globals.TrackPresence);
    globals.ChartDayCount = static_cast<std::uint32_t>(globals.ChartDays.size() - 1);
  }

 private:
  static std::uint64_t SearchedRecords(const Charts& charts) {
    const std::int64_t main = std::max<std::int64_t>(charts.MainCount(), 0);
    const std::int64_t added = std::max<std::int64_t>(charts.AddedCount(), 0);
    return static_cast<std::uint64_t>(main + added);
  }

  std::uint64_t total_;
  DayStretchWalk walk_;
};

// The middle record of a searched index, (MainCount + AddedCount) div 2 + 1.
std::int64_t MiddleRecord(std::int64_t mainCount, std::int64_t addedCount) {
  return (mainCount + addedCount) / 2 + 1;
}

// HORSE.MAP and the people files: opened, checked, and their middle records read.
void LoadOtherFiles(Database& db, const DatabaseSource& source, StartupGlobals& globals) {
  db.horses.HorseOpen(source);
  CheckHorseRecordNumbers(db.horses);
  globals.CurrentHorse =
      db.horses.HorseRead(MiddleRecord(db.horses.MainCount(), db.horses.AddedCount())).Horse();

  PersonRecord person;
  db.trainers.TrainerOpen(source);
  db.trainers.Read(
      static_cast<std::uint32_t>(MiddleRecord(db.trainers.MainCount(), db.trainers.AddedCount())),
      person);
  globals.CurrentTrainer = TrainerNumberOf(person.Number);

  person = PersonRecord{};
  db.jockeys.JockeyOpen(source);
  db.jockeys.Read(
      static_cast<std::uint32_t>(MiddleRecord(db.jockeys.MainCount(), db.jockeys.AddedCount())),
      person);
  globals.CurrentJockey = JockeyNumberOf(person.Number);
}

}  // namespace

void Database::CloseAll() {
  jockeys.JockeyClose();
  trainers.TrainerClose();
  horses.HorseClose();
  charts.ChartClose();
}

std::string DefaultDataRoot(const std::string& userProfile) {
  return userProfile + "/QuillmoorData/Hoofline/Data/";
}

DayNumber LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const sys_days date{std::chrono::year{local.tm_year + 1900} /
                      std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                      std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  // Taken as an unsigned 16-bit value, as the day count minus 26996 is.
  return static_cast<DayNumber>((date - kDayZero).count());
}

std::optional<DayNumber> DayNumberFromDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const year_month_day date{std::chrono::year{year},
                            std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  const auto n = (sys_days{date} - kDayZero).count();
  if (n < 0 || n > 0xFFFF) return std::nullopt;
  return static_cast<DayNumber>(n);
}

LoadResult LoadDatabase(Database& db, StartupGlobals& globals, const LoadOptions& options) {
  globals.LoadedWith = options;
  // Kept whole: a long profile path must still lead to the files.
  globals.DataRoot = options.dataRoot ? *options.dataRoot : DefaultDataRoot(UserProfile());
  if (options.source) globals.DataRoot = options.source->Folder();
  const DiskFolder disk(globals.DataRoot);
  const DatabaseSource& source = options.source ? *options.source : disk;
  globals.Today = options.today ? *options.today : LocalToday();
  globals.CurrentYear = static_cast<std::uint16_t>(DecodeDay(globals.Today).year);

  Charts& charts = db.charts;
  charts.ChartOpen(source);
  // Counts of 0 or below mean an empty run, as in the searches.
  const std::int64_t main = std::max<std::int64_t>(charts.MainCount(), 0);
  const std::int64_t added = std::max<std::int64_t>(charts.AddedCount(), 0);
  globals.FirstChartDay = KeyDay(charts.ChartMapRead(1).Key);
  globals.LastChartDay = KeyDay(charts.ChartMapRead(main).Key);
  const DayNumber lastAdded = KeyDay(charts.ChartMapRead(main + added).Key);
  if (lastAdded > globals.LastChartDay) globals.LastChartDay = lastAdded;
  globals.LastChartText = DayText(globals.LastChartDay).substr(0, 15);

  // The other files are opened and checked while CHART.MAP is walked; what they raise is raised
  // after what the walk and its checks raise, as if one file were loaded after the other.
  ChartDayWalk walk(charts);
  std::exception_ptr otherFilesError;
  try {
    LoadOtherFiles(db, source, globals);
  } catch (...) {
    otherFilesError = std::current_exception();
  }
  walk.Finish(globals);
  charts.MapFile().CheckIntact();
  CheckChartRecordNumbers(charts);
  if (otherFilesError) std::rethrow_exception(otherFilesError);

  LoadResult result;
  for (const RecordFile* file : DatabaseFiles(db)) {
    if (!file->NameWarning().empty())
      result.warnings.push_back(FolderForMessages(globals.DataRoot) + ": " + file->NameWarning());
  }
  return result;
}

}  // namespace hoofline
