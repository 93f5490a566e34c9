// The horse report abandoned by a store error part way through a horse's start lines: the
// starts up to the failing one are listed, those before it written exactly as in the intact
// report, nothing after them, and the error reaches the caller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbwriter/database_image.h"
#include "tests/reports/loaded_reports.h"
#include "viewer/database/database_error.h"
#include "viewer/database/race_key.h"
#include "viewer/reports/line_templates.h"

namespace hoofline::testing {
namespace {

using fixture::Day;
using fixture::FixtureDatabase;
using fixture::HorseOptions;
using fixture::Start;

const std::uint16_t kNewest = Day(2024, 3, 1);
constexpr int kStarts = 10;
constexpr int kDaysApart = 10;  // no rest lines: start i is written on row 3 + i

std::uint16_t DayOfStart(int i) {
  return static_cast<std::uint16_t>(kNewest - kDaysApart * (i - 1));
}

// WALKER: ten starts; start `lastJockeyStart` is ridden by the jockey that sorts last in
// jockey.IDX.
struct Walker {
  explicit Walker(int lastJockeyStart) {
    const std::uint16_t trainer = db.AddTrainer("TRAINER ONE");
    db.AddJockey("AARON A");
    const std::uint16_t jockey = db.AddJockey("JOCKEY ONE");
    const std::uint16_t lastJockey = db.AddJockey("ZZ LAST JOCKEY");
    HorseOptions options;
    options.trainer = trainer;
    options.jockey = jockey;
    std::vector<Start> starts;
    for (int i = 1; i <= kStarts; ++i) {
      Start s;
      s.day = DayOfStart(i);
      s.finish = 2;
      if (i == lastJockeyStart) s.jockey = lastJockey;
      starts.push_back(s);
    }
    db.AddHorse("WALKER", options, starts);
  }
  FixtureDatabase db;
};

// jockey.IDX loses its last record, ZZ LAST JOCKEY's: the line of the start that jockey rode
// fails. The chain of starts was found up to it, and the starts before it were written.
TEST(HorseReportStoreError, StartsBeforeTheFailingLineAreListedAndWrittenAsInTheIntactReport) {
  for (const int failing : {1, 3, 7}) {
    SCOPED_TRACE(failing);
    const Walker walker(failing);
    LoadedReports intact(walker.db, kNewest);
    intact.ShowHorse("WALKER");
    ASSERT_EQ(intact.report.RaceCount, kStarts);
    ASSERT_EQ(intact.screen.row(3 + 7 + 1), BottomTemplate()) << "seven lines, no rest lines";

    dbwriter::DatabaseImage image = walker.db.Build();
    image.Resize("jockey.IDX", image.Bytes("jockey.IDX").size() - 32);
    LoadedReports damaged(image, kNewest);
    try {
      damaged.ShowHorse("WALKER");
      ADD_FAILURE() << "expected DatabaseError";
    } catch (const DatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find("jockey.IDX: record 3 is past the end"),
                std::string::npos)
          << error.what();
    }
    EXPECT_EQ(damaged.report.RaceCount, failing);
    for (int i = 1; i <= failing; ++i) {
      EXPECT_EQ(damaged.report.RaceEntries[i], intact.report.RaceEntries[i]) << i;
    }
    for (int i = 1; i <= failing + 1; ++i) {
      EXPECT_EQ(damaged.report.RaceKeys[i], intact.report.RaceKeys[i]) << i;
    }
    for (int i = failing + 2; i < static_cast<int>(damaged.report.RaceKeys.size()); ++i) {
      EXPECT_EQ(damaged.report.RaceKeys[i], kNoRace) << i;
      EXPECT_EQ(damaged.report.RaceEntries[i], 0) << i;
    }
    for (int row = 1; row <= 25; ++row) {
      const std::string expected =
          row < 3 + failing ? intact.screen.row(row) : std::string(80, ' ');
      EXPECT_EQ(damaged.screen.row(row), expected) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace hoofline::testing
