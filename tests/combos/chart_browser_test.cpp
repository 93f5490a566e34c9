#include "viewer/windows/chart_browser.h"

#include <gtest/gtest.h>

#include "viewer/database/database_load.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"

namespace hoofline {
namespace {

// Start-up tables with the given days (newest first) and the track numbers of each.
StartupGlobals Globals(const std::vector<std::pair<DayNumber, std::vector<unsigned>>>& days) {
  StartupGlobals g;
  // Entry 0 is a placeholder in both tables, which keeps them in step and puts the first real day
  // at index 1.
  g.ChartDays.push_back(0);
  g.TrackPresence.push_back({});
  for (const auto& [day, tracks] : days) {
    g.ChartDays.push_back(day);
    std::array<std::uint8_t, 128> flags{};
    // A track number is an index into 128 flags, so it must be below 128. The order and any
    // repeats in the given list are lost here.
    for (unsigned t : tracks) flags[t] = 1;
    g.TrackPresence.push_back(flags);
  }
  // The count leaves out the placeholder: three days give a count of 3 but four table entries.
  g.ChartDayCount = static_cast<std::uint32_t>(days.size());
  return g;
}

TEST(ChartBrowser, DayLinesNewestFirstAndNumberedTrackRowsBeforeAnyClick) {
  const StartupGlobals g = Globals({{16443, {2}}, {16442, {5}}, {16000, {}}});
  ChartBrowser browser;
  ASSERT_EQ(browser.TrackRows().size(), 30u);
  EXPECT_EQ(browser.TrackRows().front(), "1");
  EXPECT_EQ(browser.TrackRows().back(), "30");
  EXPECT_TRUE(browser.RaceRows().empty());
  browser.FormCreate(g);
  ASSERT_EQ(browser.DayLines().size(), 3u);
  // Day 0 is Wed 28-Nov-1973. Day 16443 is exactly 2349 weeks later, hence a Wednesday again.
  EXPECT_EQ(browser.DayLines()[0], "Wed 05-Dec-2018");
  EXPECT_EQ(browser.DayLines()[1], DayText(16442));
  EXPECT_EQ(browser.DayLines()[2], DayText(16000));
  EXPECT_EQ(browser.TrackRows().front(), "1");
}

TEST(ChartBrowser, ThreeTracksThenADayWithFewer) {
  const StartupGlobals g = Globals({{16443, {40, 2, 5}}, {16442, {7}}});
  ChartBrowser browser;
  browser.FormCreate(g);
  browser.DateListBoxClick(g, 0);
  const auto& rows = browser.TrackRows();
  ASSERT_EQ(rows.size(), 30u);
  // Track-number order: 2, 5, 40.
  EXPECT_EQ(rows[0], TrackName(2));
  EXPECT_EQ(rows[1], TrackName(5));
  EXPECT_EQ(rows[2], TrackName(40));
  EXPECT_EQ(rows[0].size(), 15u);
  for (std::size_t r = 3; r < 30; ++r) EXPECT_EQ(rows[r], "----------------") << r;
  EXPECT_EQ(browser.SelectedDay(), 0);

  // The second day has one track, so rows 1 and 2 must lose the names left by the first click.
  browser.DateListBoxClick(g, 1);
  EXPECT_EQ(browser.TrackRows()[0], TrackName(7));
  for (std::size_t r = 1; r < 30; ++r) EXPECT_EQ(browser.TrackRows()[r], ChartBrowser::kNoTrack);
}

TEST(ChartBrowser, MoreThanThirtyTracksGetARowEach) {
  std::vector<unsigned> many;
  for (unsigned t = 1; t <= 35; ++t) many.push_back(t);
  const StartupGlobals g = Globals({{16443, many}, {16442, {1}}});
  ChartBrowser browser;
  browser.FormCreate(g);
  browser.DateListBoxClick(g, 0);
  // Thirty rows is a minimum, not a limit: 35 tracks give 35 rows, and the next click must shrink
  // the list to 30 again.
  ASSERT_EQ(browser.TrackRows().size(), 35u);
  EXPECT_EQ(browser.TrackRows()[34], TrackName(35));
  browser.DateListBoxClick(g, 1);
  ASSERT_EQ(browser.TrackRows().size(), 30u);
  EXPECT_EQ(browser.TrackRows()[1], ChartBrowser::kNoTrack);
}

TEST(ChartBrowser, EmptyIndexAndLinesOutsideTheList) {
  const StartupGlobals empty = Globals({});
  ChartBrowser browser;
  browser.FormCreate(empty);
  EXPECT_TRUE(browser.DayLines().empty());
  browser.DateListBoxClick(empty, 0);
  EXPECT_EQ(browser.TrackRows().front(), "1");
  EXPECT_EQ(browser.SelectedDay(), -1);
  EXPECT_TRUE(ChartBrowser::TrackRowsFor(empty, -1).empty());
  EXPECT_TRUE(ChartBrowser::TrackRowsFor(empty, 0).empty());
}

}  // namespace
}  // namespace hoofline
