/*
 * Checks what a load leaves in the start-up globals: the chart day table, the track table, the
 * first and last day, and the current horse, trainer and jockey. Tests built on the fixture write
 * small files into a memory database, load them and compare the globals with values worked out by
 * hand. The failure test breaks chosen files and compares the error text, which also pins down
 * which of several faults is told first. The last group covers the conversion between dates and
 * day numbers, today's date, and long data folders, one of them opened on disk.
 */
#include "viewer/database/database_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>
#include <tuple>

#include "raw_fixture.h"
#include "viewer/database/chart_day_walk.h"
#include "viewer/database/database_error.h"
#include "viewer/database/utilities.h"

namespace hoofline {
namespace {

using testing::KeyOf;
using testing::RaceSpec;
using testing::TempFolder;
using testing::WriteCharts;

// Day numbers count from 28 November 1973 as day 0; DayNumbersFromDates ties this value to its
// date. It is also the last chart day of the small database.
constexpr DayNumber kDec5th2018 = 16443;

// Files, database and globals are made anew for each test, but a test may call Load several times
// on the same objects. It can replace some of the files first, and the next load must then
// overwrite what the earlier one left.
class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteSmallDatabase(*files_); }
  // No data root is set, so the "/data/" that SmallDatabase expects in DataRoot can come only from
  // the source's own folder. Today is fixed to keep the results independent of the clock.
  void Load() {
    LoadOptions options;
    options.source = files_;
    options.today = kDec5th2018;
    LoadDatabase(db_, globals_, options);
  }
  // Turns one row of presence flags into a list of track numbers in rising order, so that a
  // mismatch prints the tracks themselves. The row must exist: tests check the table's size before
  // they ask for rows.
  std::vector<unsigned> TracksOfRow(std::size_t row) const {
    std::vector<unsigned> tracks;
    for (unsigned t = 0; t < 128; ++t) {
      if (globals_.TrackPresence[row][t]) tracks.push_back(t);
    }
    return tracks;
  }

  std::shared_ptr<MemoryDatabase> files_ = std::make_shared<MemoryDatabase>("/data/");
  Database db_;
  StartupGlobals globals_;
};

TEST_F(LoadTest, SmallDatabase) {
  Load();
  EXPECT_EQ(globals_.DataRoot, "/data/");
  EXPECT_EQ(globals_.Today, kDec5th2018);
  EXPECT_EQ(globals_.CurrentYear, 2018);
  EXPECT_EQ(globals_.FirstChartDay, 16442);
  EXPECT_EQ(globals_.LastChartDay, 16443);
  EXPECT_EQ(globals_.LastChartText, "Wed 05-Dec-2018");
  ASSERT_EQ(globals_.ChartDayCount, 2u);
  // Newest day first, from row 1. The 0 in front fills the unused row and is not day 0.
  EXPECT_EQ(globals_.ChartDays, (std::vector<DayNumber>{0, 16443, 16442}));
  ASSERT_EQ(globals_.TrackPresence.size(), 3u);
  EXPECT_EQ(TracksOfRow(0), std::vector<unsigned>{});  // row 0 unused
  EXPECT_EQ(TracksOfRow(1), std::vector<unsigned>{5});
  EXPECT_EQ(TracksOfRow(2), std::vector<unsigned>{2});
  // The middle records: HORSE.IDX (3 div 2) + 1 = 2, trainer.IDX and jockey.IDX (2 div 2) + 1 = 2.
  EXPECT_EQ(globals_.CurrentHorse, 1);
  EXPECT_EQ(globals_.CurrentTrainer, 2);
  EXPECT_EQ(globals_.CurrentJockey, 2);
  EXPECT_TRUE(db_.charts.IsOpen() && db_.horses.IsOpen() && db_.jockeys.IsOpen() &&
              db_.trainers.IsOpen());
  db_.CloseAll();
  EXPECT_FALSE(db_.charts.IsOpen() || db_.horses.IsOpen() || db_.jockeys.IsOpen() ||
               db_.trainers.IsOpen());
}

TEST_F(LoadTest, ChartDayTables) {
  // The expected rows run backward through CHART.MAP: the added run from its last record to its
  // first, then the main run likewise. With main days 200, 201 and added days 150, 300 the rows
  // are 300, 150, 201, 200, so they are not sorted by day.
  struct Case {
    const char* what;
    std::vector<RaceSpec> main, added;
    // The first day is that of the main run's first record, even when the added run holds an
    // earlier one: 200, not 150, in the second case. The last day is the later of the two runs'
    // ends.
    DayNumber first, last;
    std::vector<DayNumber> days;                // rows 1 onward
    std::vector<std::vector<unsigned>> tracks;  // per row 1 onward
  };
  const Case cases[] = {
      {"empty added run: the walk starts at MainCount",
       {{KeyOf(200, 2, 1)}, {KeyOf(200, 70, 1)}, {KeyOf(201, 6, 1)}},
       {},
       200,
       201,
       {201, 200},
       {{6}, {2, 70}}},
      {"an added run ending later than the main run comes first",
       {{KeyOf(200, 2, 1)}, {KeyOf(201, 6, 1)}},
       {{KeyOf(150, 9, 1)}, {KeyOf(300, 127, 2)}},
       200,
       300,
       {300, 150, 201, 200},
       {{127}, {9}, {6}, {2}}},
      {"an added run ending earlier leaves the main run's last day",
       {{KeyOf(200, 2, 1)}, {KeyOf(201, 6, 1)}},
       {{KeyOf(199, 64, 1)}},
       200,
       201,
       {199, 201, 200},
       {{64}, {6}, {2}}},
      {"a day in two stretches gets two rows",
       {{KeyOf(200, 2, 1)}, {KeyOf(201, 6, 1)}},
       {{KeyOf(200, 9, 1)}},
       200,
       201,
       {200, 201, 200},
       {{9}, {6}, {2}}},
      {"day 0 still opens a row",
       {{KeyOf(0, 3, 1)}, {KeyOf(1, 3, 1)}},
       {},
       0,
       1,
       {1, 0},
       {{3}, {3}}},
  };
  // Every case loads into the same globals, so rows left over from a longer table before it would
  // show up as a wrong count or list.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCharts(*files_, c.main, c.added);
    Load();
    EXPECT_EQ(globals_.FirstChartDay, c.first);
    EXPECT_EQ(globals_.LastChartDay, c.last);
    EXPECT_EQ(globals_.LastChartText, DayText(c.last));
    std::vector<DayNumber> expectedDays{0};
    expectedDays.insert(expectedDays.end(), c.days.begin(), c.days.end());
    EXPECT_EQ(globals_.ChartDays, expectedDays);
    EXPECT_EQ(globals_.ChartDayCount, c.days.size());
    ASSERT_EQ(globals_.TrackPresence.size(), c.days.size() + 1);
    EXPECT_EQ(TracksOfRow(0), std::vector<unsigned>{});
    for (std::size_t r = 0; r < c.tracks.size(); ++r) EXPECT_EQ(TracksOfRow(r + 1), c.tracks[r]);
  }
}

TEST_F(LoadTest, WalksEveryRecordOfALargeMap) {
  // More than 65535 records and more than 511 day stretches; the bigger map is walked in pieces
  // on threads of their own (on a machine with the processors for them), days crossing the
  // pieces' edges (a third of 700 days is no whole day).
  for (const unsigned perDay : {100u, 1200u}) {
    SCOPED_TRACE(perDay);
    const unsigned records = 700 * perDay;
    std::vector<RaceSpec> main;
    // Days run from 1000 to 1699, perDay records each. Within a day the track rises from 1 to 10
    // in equal shares: with 100 a day, record 37 gives 37 * 10 / 100 = 3, so track 4.
    for (unsigned i = 0; i < records; ++i) {
      main.push_back({KeyOf(static_cast<DayNumber>(1000 + i / perDay), 1 + i % perDay * 10 / perDay,
                            1 + i % 10),
                      0});
    }
    WriteCharts(*files_, main, {});
    Load();
    EXPECT_EQ(globals_.ChartDayCount, 700u);
    EXPECT_EQ(globals_.ChartDays[1], 1699);
    EXPECT_EQ(globals_.ChartDays[700], 1000);
    EXPECT_EQ(TracksOfRow(700), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Row 1 is day 1699 and row 700 is day 1000. A day split at the edge between two pieces must
    // be joined into one row; a second row for it would shift all the rows after it.
    for (unsigned row = 1; row <= 700; ++row) ASSERT_EQ(globals_.ChartDays[row], 1700 - row);
  }
  // The number of pieces depends on the machine, so it is checked only where three processors are
  // reported. 840000 records in three pieces make 280000 each, or 233 days and a third.
  if (std::thread::hardware_concurrency() >= 3) {
    EXPECT_EQ(DayWalkChunks(700 * 1200), 3u);
  }
}

// The stored numbers carry high bits that must not reach the globals: 0x8007 has to give 7, and
// 0xC005, with the top two bits set, has to give 5.
TEST_F(LoadTest, CurrentPeopleAreMasked) {
  testing::WritePeople(*files_, testing::kTrainerFiles,
                       {{"ADAMS", 1, {}}, {"BAKER", 0x8007, {}}, {"COLE", 3, {}}}, {});
  testing::WritePeople(*files_, testing::kJockeyFiles, {{"CRUZ", 1, {}}},
                       {{"DIAZ", 0xC005, {}}, {"EVANS", 3, {}}});
  Load();
  EXPECT_EQ(globals_.CurrentTrainer, 7);  // record (3 div 2) + 1 = 2
  EXPECT_EQ(globals_.CurrentJockey, 5);   // record (1 + 2) div 2 + 1 = 2, in the added run
}

TEST_F(LoadTest, Failures) {
  struct Case {
    std::vector<const char*> files;  // each left with a header record of zeros only
    const char* message;
  };
  std::vector<Case> cases = {
      // HORSE.MAP names records that the header-only HORSE.IDX does not hold.
      {{"HORSE.IDX"}, "HORSE.IDX: the file holds 1 records, but HORSE.MAP record 1 names record 2"},
      {{"trainer.IDX"}, "trainer.IDX: record 1 is past the end of the file (1 records)"},
      {{"CHART.MAP"}, "CHART.MAP: record 1 is past the end of the file (1 records)"},
      {{"CHART.IDX"}, "CHART.IDX: the file holds 1 records, but CHART.MAP record 1 names record 1"},
      // The other files are read while CHART.MAP is walked; what is wrong with CHART.MAP's
      // files is still told first.
      {{"CHART.IDX", "HORSE.IDX", "trainer.IDX"},
       "CHART.IDX: the file holds 1 records, but CHART.MAP record 1 names record 1"},
      {{"HORSE.IDX", "trainer.IDX"},
       "HORSE.IDX: the file holds 1 records, but HORSE.MAP record 1 names record 2"},
  };
  for (const Case& c : cases) {
    // A fresh database for each case, so that files emptied by one case do not decide the message
    // of the next.
    auto files = std::make_shared<MemoryDatabase>();
    testing::WriteSmallDatabase(*files);
    for (const char* file : c.files) {
      // One zero record is 8 bytes in CHART.MAP and 32 in the index files. The file thus still has
      // its header record, and the load fails on the missing records rather than on the file's
      // length.
      testing::WriteFile(*files, file,
                         testing::Bytes(std::string(file) == "CHART.MAP" ? 8 : 32, 0));
    }
    Database db;
    StartupGlobals globals;
    LoadOptions options;
    options.source = files;
    try {
      LoadDatabase(db, globals, options);
      ADD_FAILURE() << c.message << ": expected DatabaseError";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(std::string(e.what()), testing::InFolder(files->Folder(), c.message));
    }
  }
  // With no files at all, the first one missed is CHART.MAP, and the message starts with the
  // memory database's default folder name.
  LoadOptions options;
  options.source = std::make_shared<MemoryDatabase>();
  Database db;
  StartupGlobals globals;
  try {
    LoadDatabase(db, globals, options);
    ADD_FAILURE() << "an empty database: expected DatabaseError";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), "memory: CHART.MAP: No such file or directory");
  }
}

// Days 0 and 65535 are the ends of the 16-bit range. Day 93 is 3 days to 1 December, then 31, 31
// and 28 for the months up to 1 March 1974.
TEST(LoadDates, DayNumbersFromDates) {
  EXPECT_EQ(DayNumberFromDate(2018, 12, 5), kDec5th2018);
  EXPECT_EQ(DayNumberFromDate(1973, 11, 28), 0);
  EXPECT_EQ(DayNumberFromDate(2153, 5, 3), 65535);
  EXPECT_EQ(DayNumberFromDate(1974, 3, 1), 93);
  EXPECT_EQ(DayNumberFromDate(2024, 2, 29), DayNumberFromDate(2024, 2, 28).value() + 1);
  // The days just outside both ends of the range, then dates that are not in the calendar: each
  // must give no value instead of wrapping round or rolling over into the next month.
  for (auto [y, m, d] : {std::tuple{1973, 11, 27},
                         {2153, 5, 4},
                         {2023, 2, 29},
                         {2018, 13, 1},
                         {2018, 0, 1},
                         {2018, 4, 31},
                         {2018, 1, 0}}) {
    EXPECT_FALSE(DayNumberFromDate(y, m, d)) << y << "-" << m << "-" << d;
  }
  // There and back again: a decoded day must encode to the number it came from, at both ends of
  // the range too.
  for (DayNumber n : {DayNumber{0}, DayNumber{93}, kDec5th2018, DayNumber{65535}}) {
    const CalendarDate date = DecodeDay(n);
    EXPECT_EQ(DayNumberFromDate(static_cast<int>(date.year), static_cast<int>(date.month),
                                static_cast<int>(date.day)),
              n);
  }
}

TEST(LoadDates, LocalTodayIsTheLocalCalendarDate) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const DayNumber today = LocalToday();
  const CalendarDate date = DecodeDay(today);
  // Around midnight the two readings may straddle a day.
  const auto expected =
      DayNumberFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value();
  EXPECT_LE(std::abs(int{today} - int{expected}), 1) << date.year << "-" << date.month;
}

// The long profile is only joined as text, never opened, so a name of 300 letters is no problem
// here; the result must not be cut to a fixed length.
TEST(LoadDates, DefaultDataRootIsKeptWhole) {
  EXPECT_EQ(DefaultDataRoot("/home/ann"), "/home/ann/QuillmoorData/Hoofline/Data/");
  const std::string longProfile = "/" + std::string(300, 'p');
  EXPECT_EQ(DefaultDataRoot(longProfile), longProfile + "/QuillmoorData/Hoofline/Data/");
}

TEST(LoadDates, ALongDataRootStillOpensTheFiles) {
  TempFolder folder;
  std::string root = folder.Path();
  while (root.size() < 300) root += "deep-folder-name/";
  // The path passes 300 characters through many short folder names, since file systems commonly
  // limit a single name to 255 bytes.
  std::filesystem::create_directories(root);
  testing::WriteSmallDatabase(root);
  Database db;
  StartupGlobals globals;
  LoadOptions options;
  options.dataRoot = root;
  options.today = kDec5th2018;
  LoadDatabase(db, globals, options);
  EXPECT_EQ(globals.DataRoot, root);
  EXPECT_EQ(db.charts.Folder(), root);
  EXPECT_EQ(globals.ChartDayCount, 2u);
}

}  // namespace
}  // namespace hoofline
