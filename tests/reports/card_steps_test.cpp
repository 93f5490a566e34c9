// Left and Right on a chart: the races before and after on the same day at the same track,
// stopping at the ends of the card and of CHART.IDX.

#include <gtest/gtest.h>

#include <memory>

#include "dbwriter/race_word.h"
#include "tests/reports/loaded_reports.h"
#include "viewer/reports/chart_report.h"
#include "viewer/reports/horse_report.h"

namespace hoofline::testing {
namespace {

using fixture::Day;
using fixture::FixtureDatabase;
using fixture::HorseOptions;
using fixture::Start;

const std::uint16_t kCardDay = Day(2024, 3, 9);

// A card of races 1..3 at track 2 on kCardDay; CARD RUNNER ran in race 2. Optionally a race
// the day before at the same track (before the card in the files), and a race at `laterTrack`
// on the card's day (after it).
struct Card {
  Card(bool dayBefore, int laterTrack) {
    db.AddTrainer("TRAINER");
    db.AddJockey("JOCKEY");
    const auto race = [](std::uint16_t day, unsigned track, unsigned number, unsigned field) {
      Start s;
      s.day = day;
      s.track = track;
      s.race = number;
      s.finish = 1;
      s.fieldSize = field;
      return s;
    };
    HorseOptions o;
    o.trainer = 1;
    o.jockey = 1;
    std::vector<Start> others = {race(kCardDay, 2, 1, 5), race(kCardDay, 2, 3, 7)};
    if (dayBefore) others.push_back(race(static_cast<std::uint16_t>(kCardDay - 1), 2, 8, 6));
    if (laterTrack >= 0) others.push_back(race(kCardDay, static_cast<unsigned>(laterTrack), 1, 4));
    // One horse won all the other races (one start a race).
    db.AddHorse("CARD WINNER", o, others);
    Start mine = race(kCardDay, 2, 2, 6);
    mine.finish = 3;
    db.AddHorse("CARD RUNNER", o, {mine});
  }
  FixtureDatabase db;
};

class CardSteps : public ::testing::Test {
 protected:
  void Open(const Card& card) {
    loaded = std::make_unique<LoadedReports>(card.db, kCardDay);
    loaded->ShowHorse("CARD RUNNER");
    ASSERT_TRUE(loaded->ShowChart(1));
    ASSERT_EQ(RaceShown(), " 2");
  }
  bool Left() {
    ChartReportContext ctx = loaded->ChartContext();
    return PreviousCardRace(ctx);
  }
  bool Right() {
    ChartReportContext ctx = loaded->ChartContext();
    return NextCardRace(ctx);
  }
  void Draw() {
    ChartReportContext ctx = loaded->ChartContext();
    ASSERT_TRUE(ChartReport(ctx));
  }
  std::string RaceShown() const { return loaded->screen.row(4).substr(8, 2); }
  std::uint32_t HeaderRecord(const Card& card, unsigned race) {
    const dbwriter::DatabaseLayout layout = card.db.Build().layout;
    for (std::size_t i = 0; i < card.db.World().races.size(); ++i) {
      const auto& r = card.db.World().races[i];
      if (r.day == kCardDay && r.track == 2 && r.number == race) return layout.raceHeaderRecord[i];
    }
    return 0;
  }

  std::unique_ptr<LoadedReports> loaded;
};

TEST_F(CardSteps, LeftStepsToTheFirstStarterOfThePreviousRace) {
  const Card card(true, 5);
  Open(card);
  ASSERT_TRUE(Left());
  EXPECT_TRUE(loaded->nav.ChartStepped);
  EXPECT_TRUE(loaded->nav.ChartSameCard);
  const std::uint32_t first = HeaderRecord(card, 1) + 1;
  EXPECT_EQ(loaded->report.RaceEntries[0], static_cast<std::int32_t>(first));
  EXPECT_EQ(loaded->report.RaceKeys[0], dbwriter::MakeKey(kCardDay, 2, 1, 1));
  Draw();
  EXPECT_EQ(RaceShown(), " 1");
  EXPECT_EQ(loaded->report.SelectedRace, 1);  // a card step keeps the listed start chosen
  EXPECT_FALSE(loaded->nav.ChartSameCard);
  EXPECT_FALSE(loaded->nav.ChartStepped);

  // Race 1 is the first of the card: the block before it is the day before.
  const ReportState before = loaded->report;
  EXPECT_FALSE(Left());
  EXPECT_EQ(loaded->report.RaceKeys[0], before.RaceKeys[0]);
  EXPECT_EQ(loaded->report.RaceEntries[0], before.RaceEntries[0]);
  EXPECT_FALSE(loaded->nav.ChartSameCard);
}

TEST_F(CardSteps, RightStepsToTheNextRaceHeaderUntilTheCardEnds) {
  const Card card(true, 5);
  Open(card);
  ASSERT_TRUE(Right());
  EXPECT_EQ(loaded->report.RaceEntries[0], static_cast<std::int32_t>(HeaderRecord(card, 3)));
  EXPECT_EQ(loaded->report.RaceKeys[0], dbwriter::MakeKey(kCardDay, 2, 3, 0));
  Draw();
  EXPECT_EQ(RaceShown(), " 3");
  // The next block is the same day at track 5.
  EXPECT_FALSE(Right());
  EXPECT_FALSE(loaded->nav.ChartSameCard);
  // Back along the card from a header in slot 0.
  ASSERT_TRUE(Left());
  Draw();
  EXPECT_EQ(RaceShown(), " 2");
  ASSERT_TRUE(Left());
  Draw();
  EXPECT_EQ(RaceShown(), " 1");
  ASSERT_TRUE(Right());
  Draw();
  EXPECT_EQ(RaceShown(), " 2");
}

TEST_F(CardSteps, StopsAtTheEndsOfTheFile) {
  const Card card(false, -1);  // the card is all of CHART.IDX
  Open(card);
  ASSERT_EQ(HeaderRecord(card, 1), 1u);
  ASSERT_TRUE(Right());
  Draw();
  EXPECT_FALSE(Right());  // race 3's block ends the file
  EXPECT_EQ(RaceShown(), " 3");
  ASSERT_TRUE(Left());
  Draw();
  ASSERT_TRUE(Left());
  Draw();
  EXPECT_EQ(RaceShown(), " 1");
  EXPECT_FALSE(Left());  // race 1's header is record 1: nothing before it
  EXPECT_EQ(loaded->report.RaceEntries[0], 2);
}

// Tracks t and t + 64 differ only in bit 9 of the race word: different cards.
TEST_F(CardSteps, TrackSixtyFourHigherIsAnotherCard) {
  const Card card(false, 66);
  Open(card);
  ASSERT_TRUE(Right());
  Draw();
  EXPECT_EQ(RaceShown(), " 3");
  EXPECT_FALSE(Right());
}

}  // namespace
}  // namespace hoofline::testing
