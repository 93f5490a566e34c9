// The daily delivery copied over Data/ while the viewer runs: the next command notices the
// changed files, loads them and runs on the new data; a file cut between that check and the
// command's reads ends only that command; new files that do not load leave the viewer usable.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "dbwriter/database_image.h"
#include "tests/support/fixture_database.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/viewer/started_viewer.h"
#include "viewer/database/database_error.h"
#include "viewer/database/database_watch.h"
#include "viewer/database/utilities.h"

namespace hoofline::corruption {
namespace {

using dbwriter::DatabaseImage;
using fixture::Day;

const std::uint16_t kToday = Day(2024, 2, 4);
const std::uint16_t kOldLastDay = Day(2024, 1, 5);
const std::uint16_t kNewLastDay = Day(2024, 2, 1);

// The database before the update: one horse with two starts.
DatabaseImage OldDelivery() {
  fixture::FixtureDatabase db;
  const auto trainer = db.AddTrainer("TRAINER ONE");
  const auto jockey = db.AddJockey("JOCKEY ONE");
  db.AddHorse("OLD TIMER", {.trainer = trainer, .jockey = jockey},
              {{.day = kOldLastDay, .race = 5, .finish = 1},
               {.day = Day(2023, 12, 8), .race = 7, .finish = 4}});
  return db.Build();
}

// The update: the same horse with a newer start, and a horse new to the database.
DatabaseImage NewDelivery() {
  fixture::FixtureDatabase db;
  const auto trainer = db.AddTrainer("TRAINER ONE");
  const auto jockey = db.AddJockey("JOCKEY ONE");
  db.AddHorse("OLD TIMER", {.trainer = trainer, .jockey = jockey},
              {{.day = Day(2024, 1, 20), .race = 2, .finish = 3},
               {.day = kOldLastDay, .race = 5, .finish = 1},
               {.day = Day(2023, 12, 8), .race = 7, .finish = 4}});
  db.AddHorse("NEW ARRIVAL", {.trainer = trainer, .jockey = jockey},
              {{.day = kNewLastDay, .race = 3, .finish = 2},
               {.day = Day(2024, 1, 20), .race = 2, .finish = 1}});
  return db.Build();
}

// Clears the test seam however the test ends.
struct SeamReset {
  ~SeamReset() { DatabaseWatch::afterCheck = {}; }
};

class UpdatedViewer : public fixture::StartedViewer {
 public:
  explicit UpdatedViewer(const DatabaseImage& first) {
    WriteInPlace(first);
    Start(Data(), kToday);
    // No real second of waiting in the tests; the wait itself is tested with the watch.
    core.databaseWatch.timing = {std::chrono::milliseconds{0}, std::chrono::milliseconds{1},
                                 std::chrono::milliseconds{10}};
  }
  std::string Data() const { return dir.File("Data") + "/"; }
  // Each file truncated and written again: the same inode, as `cp` over the old file leaves it.
  void WriteInPlace(const DatabaseImage& image) {
    std::filesystem::create_directories(dir.File("Data"));
    for (const auto& [name, bytes] : image.files) {
      std::ofstream out(dir.File("Data/" + name), std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
  }
  bool ScreenHolds(const std::string& text) const {
    for (int n = 1; n <= 24; ++n) {
      if (core.screen.row(n).find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool Shows(const std::string& name) const {
    return core.screen.row(3).find(name) != std::string::npos;
  }

  fixture::TempDir dir;
};

std::string UpdatedThrough(std::uint16_t day) {
  return "Database updated through " + DayText(day).substr(0, 15);
}

TEST(DatabaseUpdate, ALargerDatabaseWrittenInPlaceIsReadByTheNextCommand) {
  UpdatedViewer w(OldDelivery());
  w.Show("NEW ARRIVAL");
  ASSERT_EQ(w.host.modalsShown.size(), 1u);  // not in the old files: the picker
  ASSERT_EQ(w.host.modalsShown[0], SideWindow::HorsePicker);
  const auto inode = w.db.charts.IdxFile().Identity().inode;

  w.WriteInPlace(NewDelivery());
  w.Show("NEW ARRIVAL");
  EXPECT_TRUE(w.Shows("NEW ARRIVAL"));
  EXPECT_EQ(w.host.modalsShown.size(), 1u);
  EXPECT_EQ(w.db.charts.IdxFile().Identity().inode, inode);  // the same files, grown
  EXPECT_EQ(w.host.notices, std::vector<std::string>{UpdatedThrough(kNewLastDay)});
  EXPECT_TRUE(w.host.messages.empty());
  // The start-up notice at the top of GLASS (and of the screen rows before any report) carries
  // the new date.
  EXPECT_NE(w.core.glass.lines[22].find(DayText(kNewLastDay).substr(0, 15)), std::string::npos);
  EXPECT_EQ(w.core.glass.lines[22].find(DayText(kOldLastDay).substr(0, 15)), std::string::npos);

  // The arrow keys walk the new charts; the chart browser lists the new days.
  w.host.PressKey(kKeyDown);
  EXPECT_FALSE(w.core.nav.HorseShown);
  EXPECT_TRUE(w.ScreenHolds("NEW ARRIVAL"));  // a starter of its newest race
  w.host.PressKey(kKeyF5);
  ASSERT_FALSE(w.core.chartBrowser.DayLines().empty());
  EXPECT_EQ(w.core.chartBrowser.DayLines()[0], DayText(kNewLastDay));
  EXPECT_EQ(w.host.notices.size(), 1u);  // one update, one notice
}

TEST(DatabaseUpdate, ASmallerDatabaseWrittenInPlaceIsReadByTheNextCommand) {
  UpdatedViewer w(NewDelivery());
  w.host.PressKey(kKeyF5);  // the browser's day list built from the first files
  w.Show("OLD TIMER");
  ASSERT_EQ(w.core.report.RaceCount, 3);
  w.host.PressKey(kKeyDown);  // the chart of its newest start, on 20 January
  ASSERT_FALSE(w.core.nav.HorseShown);

  w.WriteInPlace(OldDelivery());
  // The next chart step reads the new files. OLD TIMER's start of 20 January, the newest of the
  // career the arrow keys walk, is gone from them: nothing is left to step to, and nothing of
  // the old files is read.
  const std::size_t changes = w.host.glassChanges.size();
  w.host.PressKey(kKeyDown);
  EXPECT_EQ(w.host.notices, std::vector<std::string>{UpdatedThrough(kOldLastDay)});
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_EQ(w.globals.LastChartDay, kOldLastDay);
  EXPECT_EQ(w.core.report.RaceCount, 0);
  EXPECT_EQ(w.host.glassChanges.size(), changes);

  w.Show("OLD TIMER");
  EXPECT_TRUE(w.Shows("OLD TIMER"));
  EXPECT_EQ(w.core.report.RaceCount, 2);
  w.Show("NEW ARRIVAL");
  EXPECT_EQ(w.host.modalsShown.back(), SideWindow::HorsePicker);
  w.host.PressKey(kKeyF5);
  ASSERT_FALSE(w.core.chartBrowser.DayLines().empty());
  EXPECT_EQ(w.core.chartBrowser.DayLines()[0], DayText(kOldLastDay));
}

// The seam between the check and the command's reads: CHART.IDX is cut there, so the lookup's
// read of a chart record meets the cut.
TEST(DatabaseUpdate, AFileCutBetweenTheCheckAndTheReadEndsOnlyThatCommand) {
  SeamReset reset;
  UpdatedViewer w(OldDelivery());
  const std::size_t lines = w.core.glass.lines.size();
  const std::string idx = w.Data() + "CHART.IDX";
  DatabaseWatch::afterCheck = [&] {
    DatabaseWatch::afterCheck = {};
    ASSERT_EQ(::truncate(idx.c_str(), 0), 0);
  };
  try {
    w.Show("OLD TIMER");
    ADD_FAILURE() << "the lookup read the cut file without an error";
  } catch (const DatabaseError& error) {
    EXPECT_EQ(std::string(error.what()),
              w.dir.File("Data") + ": CHART.IDX changed while it was being read; try again");
  }
  EXPECT_EQ(w.core.glass.lines.size(), lines);  // nothing drawn from the cut file

  // The delivery finished: the next command maps the files again and works.
  w.host.FocusNameEdit();
  w.WriteInPlace(NewDelivery());
  w.Show("OLD TIMER");
  EXPECT_TRUE(w.Shows("OLD TIMER"));
  EXPECT_EQ(w.core.report.RaceCount, 3);
  EXPECT_EQ(w.host.notices, std::vector<std::string>{UpdatedThrough(kNewLastDay)});
}

TEST(DatabaseUpdate, NewFilesThatDoNotLoadAbandonTheCommandUntilTheyDo) {
  UpdatedViewer w(OldDelivery());
  w.Show("OLD TIMER");
  const std::size_t lines = w.core.glass.lines.size();
  DatabaseImage broken = NewDelivery();
  broken.Resize("CHART.IDX", 32 * 3);  // cut short: CHART.MAP names records past its end
  w.WriteInPlace(broken);

  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      w.Show("OLD TIMER");
      ADD_FAILURE() << "the broken files loaded";
    } catch (const DatabaseError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(w.dir.File("Data") + ": CHART.IDX: ", 0), 0u)
          << error.what();
    }
    w.host.FocusNameEdit();
  }
  EXPECT_EQ(w.core.glass.lines.size(), lines);
  EXPECT_TRUE(w.host.notices.empty());
  EXPECT_EQ(w.globals.LastChartDay, kOldLastDay);

  w.WriteInPlace(NewDelivery());
  w.Show("OLD TIMER");
  EXPECT_TRUE(w.Shows("OLD TIMER"));
  EXPECT_EQ(w.core.report.RaceCount, 3);
  EXPECT_EQ(w.host.notices, std::vector<std::string>{UpdatedThrough(kNewLastDay)});
}

// A viewer over a sample database in Data/, which `hoofline sample-db --force` replaces as a
// whole folder.
class SampleViewer : public fixture::StartedViewer {
 public:
  SampleViewer() {
    EXPECT_EQ(WriteSample("2024-01-31", "1").status, 0);
    Start(dir.File("Data") + "/", Day(2024, 3, 4));
    core.databaseWatch.timing = {std::chrono::milliseconds{0}, std::chrono::milliseconds{1},
                                 std::chrono::milliseconds{10}};
  }
  fixture::ProgramRun WriteSample(const std::string& end, const std::string& seed) {
    return fixture::RunHoofline(
        {"sample-db", dir.File("Data"), "--races", "300", "--seed", seed, "--end", end, "--force"});
  }

  fixture::TempDir dir;
};

std::string AllBytes(const RecordFile& file) {
  const auto* bytes = file.Records(0, file.RecordCount());
  return {reinterpret_cast<const char*>(bytes), file.RecordCount() * file.RecordSize()};
}

// The old files stay mapped and read as they were until the next command, which loads the new
// folder's files.
TEST(DatabaseUpdate, ADatabaseFolderReplacedAsAWholeIsReadByTheNextCommand) {
  SampleViewer w;
  ASSERT_EQ(w.globals.LastChartDay, Day(2024, 1, 31));
  const std::string oldCharts = AllBytes(w.db.charts.IdxFile());
  const std::string oldHorses = AllBytes(w.db.horses.MapFile());
  const auto inode = w.db.charts.IdxFile().Identity().inode;

  const fixture::ProgramRun run = w.WriteSample("2024-02-29", "2");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(w.db.charts.IdxFile().Faulted());
  EXPECT_EQ(AllBytes(w.db.charts.IdxFile()), oldCharts);
  EXPECT_EQ(AllBytes(w.db.horses.MapFile()), oldHorses);
  EXPECT_TRUE(DatabaseChanged(w.db));

  w.host.PressKey(kKeyF5);
  EXPECT_EQ(w.host.notices, std::vector<std::string>{UpdatedThrough(Day(2024, 2, 29))});
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_EQ(w.globals.LastChartDay, Day(2024, 2, 29));
  EXPECT_NE(w.db.charts.IdxFile().Identity().inode, inode);
  ASSERT_FALSE(w.core.chartBrowser.DayLines().empty());
  EXPECT_EQ(w.core.chartBrowser.DayLines()[0], DayText(Day(2024, 2, 29)));
}

}  // namespace
}  // namespace hoofline::corruption
