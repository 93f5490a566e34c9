// The three-start example screen, character for character, and the state it leaves behind.

#include <gtest/gtest.h>

#include "dbwriter/race_word.h"
#include "tests/reports/example_fixture.h"
#include "tests/reports/loaded_reports.h"
#include "viewer/reports/horse_report.h"

namespace hoofline::testing {
namespace {

// Column numbers, then rows 3..10, each line with its row number in the first 4 characters.
const char* const kExample = R"(
    00000000011111111112222222222333333333344444444445555555555666666666677777777778
    12345678901234567890123456789012345678901234567890123456789012345678901234567890
 3   30     4+SAMPLE HORSE               ┌────────┬───────trainer one
 4         +                             ├        +            ┤
 5   28 05Jan24- 5Aqu fast  6.0   1+ 2.1 │        | 23         │jockey one      C25
 6         -                             │        |       trainer two
 7   28 08Dec23- 7Aqu slop  8.0   4- 3.1 │        .22~         │jockey one      A2
 8   44 10Nov23- 3Aqu firm  7.5T  2- 0.3 │     -19|            │jockey two      MSW
 9         +                             ├        +            ┤
10                                       └────────┴────────────┘
)";

// Members are initialised in declaration order and the tests depend on it: BuildExample fills
// fixture and returns its numbers, then loaded is built from the filled database and
// numbers.today. Declaring loaded earlier would hand it an unfilled fixture and an unset day.
class HorseReportExample : public ::testing::Test {
 protected:
  HorseReportExample() : numbers(BuildExample(fixture)), loaded(fixture, numbers.today) {}

  void Run(std::uint8_t figureView = 0) { loaded.ShowHorse("SAMPLE HORSE", figureView); }

  fixture::FixtureDatabase fixture;
  ExampleNumbers numbers;
  LoadedReports loaded;
};

TEST_F(HorseReportExample, ScreenMatchesCharacterForCharacter) {
  Run();
  // The two column-number lines come first in the listing, so screen row `row` is entry row - 1:
  // row 3 is listing[2]. Those two lines and rows 3 to 10 make the ten entries.
  const std::vector<std::string> listing = ListingRows(kExample, 4);
  ASSERT_EQ(listing.size(), 10u);
  EXPECT_EQ(listing[0].substr(0, 9), "000000000");  // the two column-number lines
  for (int row = 3; row <= 10; ++row) EXPECT_EQ(loaded.Row(row), listing[row - 1]) << row;
  for (int row : {1, 2}) EXPECT_EQ(loaded.screen.row(row), std::string(80, ' ')) << row;
  for (int row = 11; row <= 25; ++row)
    EXPECT_EQ(loaded.screen.row(row), std::string(80, ' ')) << row;
  for (int row = 3; row <= 10; ++row) EXPECT_EQ(loaded.screen.RowLength(row), 80u) << row;
  // Rows 11 to 25 are unused yet padded with blanks to 80 characters, while row 26 lies past the
  // screen and stays an empty string.
  EXPECT_EQ(loaded.screen.row(26), "");
}

TEST_F(HorseReportExample, BoxIsDrawnInCodePage437) {
  Run();
  const std::string header = loaded.screen.row(3);
  // Offsets count from 0 and columns from 1: offset 37 is column 38, the box's left edge, 46 is
  // column 47, the bar, and 59 is column 60, the right edge. The bar on a start line is the ASCII
  // character, not the line-drawing byte.
  EXPECT_EQ(header.substr(37, 10), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2");
  EXPECT_EQ(loaded.screen.row(5)[37], '\xB3');
  EXPECT_EQ(loaded.screen.row(5)[46], '|');
  EXPECT_EQ(loaded.screen.row(4)[37], '\xC3');
  EXPECT_EQ(loaded.screen.row(4)[59], '\xB4');
  EXPECT_EQ(loaded.screen.row(10)[59], '\xD9');
}

TEST_F(HorseReportExample, LeavesTheStartsAndCurrentPeopleBehind) {
  // These five values differ from what the report must leave behind, so the checks below cannot
  // pass on a field it did not touch.
  loaded.report.SelectedRace = 2;
  loaded.nav.HorseShown = false;
  loaded.nav.ChartStepped = true;
  loaded.nav.ChartSameCard = true;
  loaded.nav.HistoryPos = 5;
  Run();
  const ReportState& r = loaded.report;
  EXPECT_EQ(r.RaceCount, 3);
  EXPECT_EQ(r.SelectedRace, 0);
  // Slot i holds the i-th newest start. The last argument of MakeKey counts the starter from 1 and
  // that of StarterRecord from 0, so the middle start is 4 here and 3 below.
  EXPECT_EQ(r.RaceKeys[1], dbwriter::MakeKey(numbers.newestDay, 2, 5, 1));
  EXPECT_EQ(r.RaceKeys[2], dbwriter::MakeKey(numbers.middleDay, 2, 7, 4));
  EXPECT_EQ(r.RaceKeys[3], dbwriter::MakeKey(numbers.oldestDay, 2, 3, 2));
  // The previous race of the oldest start, 44 days before 10 November, is kept although it is not
  // counted as a start: the 44 on the oldest line comes from it. Its entry stays 0.
  EXPECT_EQ(r.RaceKeys[4], dbwriter::MakeKey(fixture::Day(2023, 9, 27), 2, 1, 4));
  EXPECT_EQ(r.RaceKeys[5], kNoRace);
  // Each entry is the CHART.IDX record of the horse's starter record.
  const dbwriter::DatabaseLayout layout = fixture.Build().layout;
  EXPECT_EQ(r.RaceEntries[1],
            static_cast<std::int32_t>(layout.StarterRecord(numbers.newestRace, 0)));
  EXPECT_EQ(r.RaceEntries[2],
            static_cast<std::int32_t>(layout.StarterRecord(numbers.middleRace, 3)));
  EXPECT_EQ(r.RaceEntries[3],
            static_cast<std::int32_t>(layout.StarterRecord(numbers.oldestRace, 1)));
  EXPECT_EQ(r.RaceEntries[4], 0);
  // Slot 0: the horse's number and HORSE.IDX record.
  EXPECT_EQ(r.RaceKeys[0], numbers.sample);
  EXPECT_EQ(r.RaceEntries[0], static_cast<std::int32_t>(layout.horseRecord[0]));
  EXPECT_EQ(r.NewestDistance, 1320);
  // The base leaves figure D out: (4 + 80) / 4 = 21. The figure shown adds D = 8 and gives 23, two
  // above the base, which puts its field at column 48 instead of 46.
  EXPECT_EQ(r.NewestBase, 21);
  EXPECT_EQ(r.ReportTitle, "SAMPLE HORSE            ");
  EXPECT_EQ(loaded.globals.CurrentHorse, static_cast<std::int32_t>(numbers.sample));
  EXPECT_EQ(loaded.globals.CurrentTrainer, numbers.trainerOne);
  EXPECT_EQ(loaded.globals.CurrentJockey, numbers.jockeyOne);
  EXPECT_TRUE(loaded.nav.HorseShown);
  EXPECT_FALSE(loaded.nav.ChartStepped);
  EXPECT_FALSE(loaded.nav.ChartSameCard);
  EXPECT_EQ(loaded.nav.HistoryPos, 0);
  EXPECT_EQ(loaded.historyNames, std::vector<std::string>{"SAMPLE HORSE"});
  EXPECT_TRUE(loaded.pickerCalls.empty());
}

TEST_F(HorseReportExample, FigureViewTwoShowsTheReversedHundredTwentyScale) {
  Run(2);
  // Figure120(4 + 8) = 120 - 46 = 74.
  EXPECT_EQ(loaded.screen.row(5).substr(38, 21), "    74   ~~~~~~~~~~~~");
  EXPECT_EQ(loaded.screen.row(5).substr(37, 1), "\xB3");
  EXPECT_EQ(loaded.screen.row(5).substr(59, 1), "\xB3");
  // The same view on the other starts: Figure120(0 + 10) = 75, Figure120(-2 - 2) = 82.
  EXPECT_EQ(loaded.screen.row(7).substr(38, 21), "    75   ~~~~~~~~~~~~");
  // The scale runs backwards: (-4 + 80) / 2 = 38 and 120 - 38 = 82, so the weakest start of the
  // three has the highest number.
  EXPECT_EQ(loaded.screen.row(8).substr(38, 21), "    82   ~~~~~~~~~~~~");
  // Everything outside the box inside stays as in view 0.
  EXPECT_EQ(loaded.Row(5).substr(0, 37), " 28 05Jan24- 5Aqu fast  6.0   1+ 2.1 ");
}

TEST_F(HorseReportExample, FigureViewThreeShowsTheReversedTwoFortyScale) {
  // Here the whole sum 4 + 8 + 80 = 92 is taken from 240, where view 2 takes half of it from 120.
  Run(3);
  // Figure240(12) = 240 - 92 = 148.
  EXPECT_EQ(loaded.screen.row(5).substr(38, 21), "   148   ~~~~~~~~~~~~");
}

TEST_F(HorseReportExample, FigureViewOneShowsTheFirstThreeFiguresAndTheFieldToTheRight) {
  Run(1);
  // All of FigureA..C are 120 (0): Figure60(4 + 0) = 21 on the newest start; its figure field
  // " 23 " at column 48 goes to position 48 - 32 = 16 of the inside (column 54).
  EXPECT_EQ(loaded.screen.row(5).substr(38, 21), "21 21 21        23   ");
  // Middle start: field ".22~" at column 47 goes to position 15.
  EXPECT_EQ(loaded.screen.row(7).substr(38, 21), "20 20 20      .22~   ");
  // Oldest: field "-19 " at column 44 goes to position 12.
  EXPECT_EQ(loaded.screen.row(8).substr(38, 21), "19 19 19   -19       ");
}

}  // namespace
}  // namespace hoofline::testing
