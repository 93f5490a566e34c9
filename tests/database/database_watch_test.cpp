// A database whose files change while it is open: noticed before the next command, loaded again
// once the files have settled, and kept as it was when the new files do not load.

#include "viewer/database/database_watch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

#include "raw_fixture.h"
#include "viewer/database/database_error.h"
#include "viewer/database/utilities.h"

namespace hoofline {
namespace {

using std::chrono::milliseconds;
using testing::Bytes;
using testing::KeyOf;
using testing::TempFolder;

class Watch : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteSmallDatabase(folder_.Path());
    LoadOptions options;
    options.dataRoot = folder_.Path();
    options.today = 16443;
    LoadDatabase(db_, globals_, options);
    watch_.timing = {milliseconds{3}, milliseconds{1}, milliseconds{50}};
    watch_.sleep = [this](milliseconds) {
      ++sleeps_;
      if (duringWait_) duringWait_();
    };
  }
  // CHART.MAP and CHART.IDX rewritten in place (the same files, truncated and written again),
  // as copying a new delivery over the old one does.
  void WriteCharts(std::size_t races, DayNumber lastDay) {
    std::vector<testing::RaceSpec> specs;
    for (std::size_t r = 0; r + 1 < races; ++r)
      specs.push_back(
          {KeyOf(static_cast<DayNumber>(16400 + r / 15), 2, static_cast<unsigned>(r % 15 + 1))});
    specs.push_back({KeyOf(lastDay, 5, 1)});
    testing::WriteCharts(folder_.Path(), specs, {});
  }

  TempFolder folder_;
  Database db_;
  StartupGlobals globals_;
  DatabaseWatch watch_;
  int sleeps_ = 0;
  std::function<void()> duringWait_;
};

TEST_F(Watch, UnchangedFilesNeedNoWaitAndNoLoad) {
  EXPECT_FALSE(DatabaseChanged(db_));
  globals_.CurrentHorse = 77;  // moved by a report
  EXPECT_FALSE(watch_.Refresh(db_, globals_));
  EXPECT_EQ(sleeps_, 0);
  EXPECT_EQ(globals_.CurrentHorse, 77);
}

TEST_F(Watch, FilesRewrittenLargerAndSmallerAreLoadedAgain) {
  const auto inode = db_.charts.MapFile().Identity().inode;
  WriteCharts(40, 16500);
  ASSERT_EQ(db_.charts.MapFile().Identity().inode, inode);  // still the mapped file
  EXPECT_TRUE(DatabaseChanged(db_));
  globals_.CurrentHorse = 77;
  EXPECT_TRUE(watch_.Refresh(db_, globals_));
  EXPECT_EQ(db_.charts.MainCount(), 40);
  EXPECT_EQ(globals_.LastChartDay, 16500);
  EXPECT_EQ(globals_.LastChartText, DayText(16500).substr(0, 15));
  EXPECT_EQ(globals_.ChartDays[1], 16500);
  EXPECT_EQ(globals_.Today, 16443);              // the same options
  EXPECT_EQ(globals_.DataRoot, folder_.Path());  // the same folder
  EXPECT_NE(globals_.CurrentHorse, 77);          // the load's own choice again
  EXPECT_FALSE(DatabaseChanged(db_));

  WriteCharts(2, 16450);
  EXPECT_TRUE(watch_.Refresh(db_, globals_));
  EXPECT_EQ(db_.charts.MainCount(), 2);
  EXPECT_EQ(globals_.LastChartDay, 16450);
  EXPECT_TRUE(db_.charts.ChartFind(KeyOf(16450, 5, 1, 1)).Found());
  EXPECT_FALSE(watch_.Refresh(db_, globals_));
}

TEST_F(Watch, TheLoadWaitsUntilTheFilesHaveSettled) {
  WriteCharts(10, 16460);
  // The copy goes on while the watch waits: the second file arrives after the first look.
  duringWait_ = [this] {
    if (sleeps_ == 2) WriteCharts(20, 16470);
  };
  EXPECT_TRUE(watch_.Refresh(db_, globals_));
  // Two looks, a change, then three unchanged looks of 1 ms each.
  EXPECT_EQ(sleeps_, 5);
  EXPECT_EQ(db_.charts.MainCount(), 20);
  EXPECT_EQ(globals_.LastChartDay, 16470);
}

TEST_F(Watch, FilesThatNeverSettleAreLoadedAfterTheLongestWait) {
  // Growing at every look, as a copy that never ends would.
  std::size_t races = 5;
  WriteCharts(races, 16460);
  duringWait_ = [&] { WriteCharts(++races, 16460); };
  EXPECT_TRUE(watch_.Refresh(db_, globals_));
  EXPECT_EQ(sleeps_, 50);
}

TEST_F(Watch, NewFilesThatDoNotLoadLeaveTheOldDatabaseAndAreTriedAgain) {
  testing::WriteFile(folder_.Path(), "CHART.MAP", Bytes(3, 0));
  try {
    watch_.Refresh(db_, globals_);
    ADD_FAILURE() << "expected DatabaseError";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), testing::InFolder(folder_.Path(),
                                                       "CHART.MAP: the file is too short for its "
                                                       "header record (3 bytes, 8 needed)"));
  }
  EXPECT_TRUE(db_.charts.IsOpen());
  EXPECT_EQ(db_.charts.MainCount(), 3);
  EXPECT_EQ(globals_.LastChartDay, 16443);
  EXPECT_THROW(watch_.Refresh(db_, globals_), DatabaseError);  // the next command tries again

  WriteCharts(5, 16480);
  EXPECT_TRUE(watch_.Refresh(db_, globals_));
  EXPECT_EQ(globals_.LastChartDay, 16480);
}

// A mapping that faulted is made again, even when the file looks as it did.
TEST_F(Watch, AFaultedMappingIsMadeAgain) {
  const std::string idx = folder_.Path() + "CHART.IDX";
  std::ifstream in(idx, std::ios::binary);
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  ASSERT_EQ(::truncate(idx.c_str(), 0), 0);
  EXPECT_THROW(db_.charts.ChartRead(1), DatabaseError);
  testing::WriteFile(folder_.Path(), "CHART.IDX", bytes);
  EXPECT_TRUE(DatabaseChanged(db_));
  EXPECT_TRUE(watch_.Refresh(db_, globals_));
  EXPECT_EQ(db_.charts.ChartRead(1).Key(), KeyOf(16442, 2, 1));
}

// Files held in memory never change: a memory database, even with new bytes put in its place,
// is never loaded again.
TEST(WatchOverMemory, NeverReloads) {
  auto files = std::make_shared<MemoryDatabase>();
  testing::WriteSmallDatabase(*files);
  Database db;
  StartupGlobals globals;
  LoadOptions options;
  options.source = files;
  options.today = 16443;
  LoadDatabase(db, globals, options);
  files->Put("CHART.MAP", Bytes(8, 0));
  EXPECT_FALSE(DatabaseChanged(db));
  DatabaseWatch watch;
  watch.sleep = [](milliseconds) { ADD_FAILURE() << "no wait expected"; };
  EXPECT_FALSE(watch.Refresh(db, globals));
  EXPECT_EQ(globals.LastChartDay, 16443);
}

}  // namespace
}  // namespace hoofline
