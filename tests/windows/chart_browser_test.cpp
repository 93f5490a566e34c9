/*
 * Checks the browser that leads from a day to its tracks and from a track to its races. The first
 * tests need only hand-made start-up tables, while RaceColumnTest writes and loads a database,
 * because race rows come from chart records. The steps build on one another: FormCreate fills the
 * days, a day click the tracks, a track click the races, and a race choice sets the chosen race.
 * The last tests cover the packing of race words and the lookup of track codes.
 */
#include "viewer/windows/chart_browser.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/windows/card_races.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {
namespace {

// Start-up tables with the given days (newest first) and the track numbers of each.
StartupGlobals Globals(const std::vector<std::pair<DayNumber, std::vector<unsigned>>>& days) {
  StartupGlobals g;
  // Index 0 of both tables is a filler, so day line n is found at index n + 1. ChartDayCount
  // leaves the filler out: three days give four entries and a count of 3.
  g.ChartDays.push_back(0);
  g.TrackPresence.push_back({});
  for (const auto& [day, tracks] : days) {
    g.ChartDays.push_back(day);
    TrackFlags flags;
    for (unsigned t : tracks) flags.set(t);
    g.TrackPresence.push_back(flags);
  }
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
  EXPECT_EQ(browser.DayLines()[0], "Wed 05-Dec-2018");
  EXPECT_EQ(browser.DayLines()[1], DayText(16442));
  EXPECT_EQ(browser.DayLines()[2], DayText(16000));
  // FormCreate fills the days only; the numbered track rows stay until a day is clicked.
  EXPECT_EQ(browser.TrackRows().front(), "1");
  // One line at a time, as a list draws them.
  ASSERT_EQ(browser.DayLineCount(), 3);
  for (int line = 0; line < 3; ++line) EXPECT_EQ(browser.DayLine(line), browser.DayLines()[line]);
  EXPECT_EQ(browser.DayLine(-1), "");
  EXPECT_EQ(browser.DayLine(3), "");
}

TEST(ChartBrowser, EachBuildingOfTheDayListIsToldFromEveryOther) {
  const StartupGlobals g = Globals({{16443, {2}}, {16442, {5}}});
  ChartBrowser browser, other;
  // 0 stands for a list that has not been built yet.
  EXPECT_EQ(browser.DayListBuild(), 0u);
  browser.FormCreate(g);
  const std::uint64_t first = browser.DayListBuild();
  EXPECT_NE(first, 0u);
  // Both browsers list the same days, so the number has to tell the builds apart, not their
  // contents.
  other.FormCreate(g);
  EXPECT_NE(other.DayListBuild(), first);
  // The viewer makes its browser again when the database changed.
  browser = ChartBrowser();
  EXPECT_EQ(browser.DayListBuild(), 0u);
  browser.FormCreate(g);
  // The numbering must not restart with a new object, or this list could be mistaken for the first
  // one.
  EXPECT_NE(browser.DayListBuild(), first);
  EXPECT_NE(browser.DayListBuild(), other.DayListBuild());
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
  // Three tracks leave rows 3 to 29 without a name, and these hold hyphens.
  for (std::size_t r = 3; r < 30; ++r) EXPECT_EQ(rows[r], "----------------") << r;
  EXPECT_EQ(browser.SelectedDay(), 0);

  browser.DateListBoxClick(g, 1);
  EXPECT_EQ(browser.TrackRows()[0], TrackName(7));
  // The shorter day must also overwrite rows 1 and 2, which held tracks 5 and 40.
  for (std::size_t r = 1; r < 30; ++r) EXPECT_EQ(browser.TrackRows()[r], ChartBrowser::kNoTrack);
}

TEST(ChartBrowser, MoreThanThirtyTracksGetARowEach) {
  std::vector<unsigned> many;
  for (unsigned t = 1; t <= 35; ++t) many.push_back(t);
  const StartupGlobals g = Globals({{16443, many}, {16442, {1}}});
  ChartBrowser browser;
  browser.FormCreate(g);
  browser.DateListBoxClick(g, 0);
  // The column grows beyond its usual thirty rows for 35 tracks, and shrinks back to thirty on the
  // next day.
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

// A day with two tracks: Aqu (track 2) races 1 and 2, track 5 race 3 (in CHART.MAP's added
// run) and race 7 of 16 starters on turf; a week before, one race at track 5.
class RaceColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto start = [](std::uint16_t d, unsigned track, unsigned race, unsigned finish) {
      fixture::Start s;
      s.day = d;
      s.track = track;
      s.race = race;
      s.finish = finish;
      return s;
    };
    fixture::Start turf = start(day, 5, 7, 1);
    // At 220 yards to the furlong, 1870 yards make the 8.5f that the race row is expected to show.
    turf.distance = 1870;
    turf.surfaceCondition = 1;
    turf.fieldSize = 16;
    fixture::Start added = start(day, 5, 3, 1);
    added.added = true;
    fixture::HorseOptions o;
    o.trainer = fx.AddTrainer("TRAINER ONE");
    o.jockey = fx.AddJockey("JOCKEY ONE");
    fx.AddHorse("BRAVO", o, {start(day, 2, 1, 1)});
    fx.AddHorse("CHARLIE", o, {start(day, 2, 2, 2), start(day - 7, 5, 1, 1)});
    // This horse wins race 2 and CHARLIE is second, so the race row must name the winner and not
    // the horse added first.
    fx.AddHorse("A VERY LONG NAME FOR IT", o, {start(day, 2, 2, 1)});
    fx.AddHorse("ALPHA", o, {added});
    fx.AddHorse("TURF KING", o, {turf});
    LoadOptions options;
    // Write comes after the last AddHorse, so the files hold the whole world; FormCreate then
    // needs the globals that LoadDatabase fills.
    options.dataRoot = fx.Write(dir.File("Data"));
    options.today = fixture::Day(2024, 6, 1);
    LoadDatabase(db, globals, options);
    browser.FormCreate(globals);
  }

  const std::uint16_t day = fixture::Day(2024, 3, 9);
  fixture::TempDir dir;
  fixture::FixtureDatabase fx;
  Database db;
  StartupGlobals globals;
  ChartBrowser browser;
};

TEST_F(RaceColumnTest, ATrackListsItsRacesInRaceNumberOrderFromBothRuns) {
  // The line of 9 March that holds Aqu.
  int line = -1;
  for (int i = 0; i < browser.DayLineCount(); ++i) {
    // Line i belongs to ChartDays[i + 1]. The line is taken only if its first track is 2, so that
    // row 0 below is Aqu.
    if (globals.ChartDays[i + 1] != day) continue;
    const std::vector<unsigned> tracks = ChartBrowser::TracksOf(globals, i);
    if (!tracks.empty() && tracks[0] == 2) line = i;
  }
  ASSERT_GE(line, 0);
  browser.DateListBoxClick(globals, line);
  EXPECT_TRUE(browser.RaceRows().empty());
  ASSERT_EQ(browser.TrackNumbers()[0], std::optional<unsigned>(2));

  browser.TrackListBoxClick(db, globals, 0);
  const std::vector<std::string>& aqu = browser.RaceRows();
  ASSERT_EQ(aqu.size(), 2u);
  // A row is read by position: race number and distance in 0 to 10, class text in 11 to 14, and
  // from 16 the field size and the winner.
  EXPECT_EQ(aqu[0].substr(0, 11), " 1  6.0f   ");
  EXPECT_EQ(aqu[0].substr(16), " 8  BRAVO");
  EXPECT_EQ(aqu[1].substr(0, 2), " 2");
  EXPECT_EQ(aqu[1].substr(16), " 8  A VERY LONG NAME FOR IT");

  // Track 5: race 3 is found in the added run, race 7 in the main run.
  const std::vector<CardRace> five = CardRaces(db, day, 5);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0].line.substr(0, 2), " 3");
  EXPECT_EQ(five[0].line.substr(16), " 8  ALPHA");
  // The class text is taken from the line itself, so this checks everything around it; the last
  // assertion compares it with that of Aqu's race 1.
  EXPECT_EQ(five[1].line.substr(0, 16), " 7  8.5f T " + five[1].line.substr(11, 4) + " ");
  EXPECT_EQ(five[1].line.substr(16), "16  TURF KING");
  EXPECT_EQ(KeyDay(five[1].key), day);
  EXPECT_EQ(KeyEntryIndex(five[1].key), 0u);
  // The record number must lead back to the chart that carries the same key.
  EXPECT_EQ(db.charts.ChartRead(five[1].record).Key(), five[1].key);
  // The class text is the chart report's.
  EXPECT_EQ(five[1].line.substr(11, 4), aqu[0].substr(11, 4));
}

TEST_F(RaceColumnTest, ChoosingARaceHandsItBackAndHyphenRowsEmptyTheColumn) {
  browser.DateListBoxClick(globals, 0);
  ASSERT_EQ(globals.ChartDays[1], day);
  browser.TrackListBoxClick(db, globals, 0);
  // Each track of this day has two races, so index 1 can be chosen below and index 5 cannot.
  ASSERT_GE(browser.RaceRows().size(), 2u);
  EXPECT_EQ(browser.RaceListBoxChoose(5), kStayOpen);
  EXPECT_FALSE(browser.ChosenRace());
  // Fetches the same day and track apart from the browser, to give the key and record its choice
  // must match.
  const std::vector<CardRace> races = CardRaces(db, day, *browser.TrackNumbers()[0]);
  ASSERT_EQ(races.size(), browser.RaceRows().size());
  EXPECT_EQ(browser.RaceListBoxChoose(1), kModalChosen);
  ASSERT_TRUE(browser.ChosenRace());
  EXPECT_EQ(browser.ChosenRace()->key, races[1].key);
  EXPECT_EQ(browser.ChosenRace()->record, races[1].record);
  browser.ForgetChosenRace();
  EXPECT_FALSE(browser.ChosenRace());

  // A hyphen row, and a row outside the list, clear the column; so does another day.
  browser.TrackListBoxClick(db, globals, 29);
  EXPECT_TRUE(browser.RaceRows().empty());
  // Fills the column again, so that the next way of emptying it starts from a filled one.
  browser.TrackListBoxClick(db, globals, 0);
  browser.TrackListBoxClick(db, globals, 40);
  EXPECT_TRUE(browser.RaceRows().empty());
  browser.TrackListBoxClick(db, globals, 0);
  browser.DateListBoxClick(globals, 1);
  EXPECT_TRUE(browser.RaceRows().empty());
  EXPECT_EQ(browser.RaceListBoxChoose(0), kStayOpen);
}

TEST(CardRaceWord, TrackRotatedIntoTheTopBitsAndTheRaceBelow) {
  // 63 and 64 lie on either side of a bit boundary, and 127 is the largest number seven bits hold.
  for (unsigned track : {0u, 2u, 5u, 63u, 64u, 100u, 127u}) {
    for (unsigned race : {1u, 9u, 15u}) {
      const RaceWordParts parts = SplitRaceWord(CardRaceWord(track, race, 3));
      EXPECT_EQ(parts.track, track);
      EXPECT_EQ(parts.race, race);
      EXPECT_EQ(parts.entry, 3u);
    }
  }
}

TEST(TrackNumberOfCode, AnyCaseAndBlanksAndThePreferredOfASharedCode) {
  EXPECT_EQ(TrackNumberOfCode("aqu"), std::optional<unsigned>(2));
  EXPECT_EQ(TrackNumberOfCode(" Aqu "), std::optional<unsigned>(2));
  EXPECT_EQ(TrackNumberOfCode("ZZZ"), std::nullopt);
  EXPECT_EQ(TrackNumberOfCode(""), std::nullopt);
  // Track 5 is passed as the preferred number, so it must come back even if another track shares
  // its code.
  const std::string code = TrackCode(5);
  EXPECT_EQ(TrackNumberOfCode(code, {5}), std::optional<unsigned>(5));
}

}  // namespace
}  // namespace hoofline
