// The combination window's filters, statistics and Save List over a small database whose every
// answer is known.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/combo_list_names.h"
#include "tests/support/file_helpers.h"
#include "tests/support/store_fixture.h"
#include "viewer/reports/combinations.h"
#include "viewer/windows/combo_list.h"
#include "viewer/windows/combo_list_save.h"

namespace hoofline::combos_test {
namespace {

fixture::Start Run(std::uint16_t day, unsigned finish, std::uint16_t distance, std::uint8_t surface,
                   unsigned track = 2, std::uint16_t jockey = 0) {
  fixture::Start s = StartOn(day, track, 1, finish);
  s.distance = distance;
  s.surfaceCondition = surface;
  s.jockey = jockey;
  return s;
}

// Trainer PAGE ANN's four horses, in list order:
//   MAIDEN    2yo filly, one dirt sprint at Aqu, 4th                         (0 wins)
//   TWOWINS   3yo colt, last start a turf route at track 5; finishes 1, 1, 2  (2 wins)
//   SPRINTER  5yo colt, dirt sprints at Aqu, 1, 1, 1; the newest with LEE BO,
//             the two before with KAY AL                                     (3 wins)
//   NOLAST    4yo filly whose LastRace has no chart                          (0 wins)
// Every other start is KAY AL's.
struct FilterWorld {
  OpenedFixture f;
  std::uint16_t trainer = 0, kay = 0, lee = 0;
  std::uint32_t maiden = 0, twoWins = 0, sprinter = 0, noLast = 0;

  FilterWorld() {
    trainer = f.fx.AddTrainer("PAGE ANN");
    kay = f.fx.AddJockey("KAY AL");
    lee = f.fx.AddJockey("LEE BO");
    const std::uint16_t d = fixture::Day(2024, 3, 1);
    maiden = f.fx.AddHorse("MAIDEN", Options(trainer, kay, 2022, false), {Run(d, 4, 1200, 0)});
    twoWins = f.fx.AddHorse(
        "TWOWINS", Options(trainer, kay, 2021, true),
        {Run(d + 1, 2, 1870, 1, 5), Run(d - 20, 1, 1320, 0, 2), Run(d - 40, 1, 1320, 0, 2)});
    sprinter = f.fx.AddHorse("SPRINTER", Options(trainer, lee, 2019, true),
                             {Run(d + 2, 1, 1200, 0, 2, lee), Run(d - 21, 1, 1200, 0, 2, kay),
                              Run(d - 41, 1, 1200, 0, 2, kay)});
    dbwriter::Horse& last = f.fx.AddHorseRecord("NOLAST", Options(trainer, kay, 2020, false));
    last.trainer = trainer;
    last.jockey = kay;
    last.lastRace = (static_cast<std::uint32_t>(d + 5) << 16) | 0x0421u;  // no such race
    noLast = last.number;
    f.Open();
    f.db.charts.ChartOpen(f.dir.Path());
  }

  ComboList Opened(std::int32_t currentHorse = 999) {
    Combinations built = BuildCombinations(f.db, ComboKind::Trainer, trainer, currentHorse, 2024);
    WalkComboCareers(f.db, built, 0);
    ComboList list;
    list.Load(CombinationCaptions(ComboKind::Trainer, "PAGE ANN        "), built, currentHorse);
    return list;
  }
};

using fixture::ShownHorses;
using Names = std::vector<std::string>;

TEST(ComboFilters, EachGroupAndTheirCombinations) {
  FilterWorld w;
  const struct {
    std::vector<int> boxes;
    Names shown;
  } cases[] = {
      {{}, {"MAIDEN", "TWOWINS", "SPRINTER", "NOLAST"}},
      {{kColtsBox}, {"TWOWINS", "SPRINTER"}},
      {{kFilliesBox}, {"MAIDEN", "NOLAST"}},
      {{kColtsBox, kFilliesBox}, {"MAIDEN", "TWOWINS", "SPRINTER", "NOLAST"}},
      {{kYear2Box}, {"MAIDEN"}},
      {{kYear3Box}, {"TWOWINS"}},
      {{kYear4Box}, {"SPRINTER", "NOLAST"}},
      {{kDirtBox}, {"MAIDEN", "SPRINTER"}},
      {{kTurfBox}, {"TWOWINS"}},
      {{kDirtBox, kTurfBox}, {"MAIDEN", "TWOWINS", "SPRINTER"}},  // NOLAST has no last race
      {{kShortBox}, {"MAIDEN", "SPRINTER"}},
      {{kLongBox}, {"TWOWINS"}},
      {{kShortBox, kLongBox}, {"MAIDEN", "TWOWINS", "SPRINTER"}},
      {{kWin0Box}, {"MAIDEN", "NOLAST"}},
      {{kWin1Box}, {}},
      {{kWin2Box}, {"TWOWINS"}},
      {{kWin3Box}, {"SPRINTER"}},
      {{kWin0Box, kWin3Box}, {"MAIDEN", "SPRINTER", "NOLAST"}},
      {{kColtsBox, kTurfBox}, {"TWOWINS"}},
      {{kFilliesBox, kDirtBox}, {"MAIDEN"}},
      {{kColtsBox, kShortBox, kWin3Box}, {"SPRINTER"}},
      {{kYear2Box, kLongBox}, {}},
  };
  for (const auto& c : cases) {
    ComboList list = w.Opened();
    std::string what;
    for (const int box : c.boxes) {
      what += std::string(ComboFilterName(box)) + " ";
      EXPECT_TRUE(list.Tick(box, true));
    }
    SCOPED_TRACE(what);
    EXPECT_EQ(ShownHorses(list), c.shown);
    EXPECT_EQ(list.FullCount(), 4);
    list.Reset();
    EXPECT_EQ(ShownHorses(list), (Names{"MAIDEN", "TWOWINS", "SPRINTER", "NOLAST"}));
    EXPECT_FALSE(list.Filters().AnyTicked());
  }
}

TEST(ComboFilters, TrackAndPartnerTakeTheSelectedLine) {
  FilterWorld w;
  ComboList list = w.Opened();
  ASSERT_EQ(list.Selected(), 2);  // the middle line, SPRINTER (Aqu, LEE BO)
  EXPECT_TRUE(list.Tick(kTrackBox, true));
  EXPECT_EQ(ShownHorses(list), (Names{"MAIDEN", "SPRINTER"}));
  EXPECT_TRUE(list.Tick(kPartnerBox, true));
  EXPECT_EQ(ShownHorses(list), (Names{"SPRINTER"}));
  EXPECT_FALSE(list.Tick(kTrackBox, false));
  EXPECT_FALSE(list.Tick(kPartnerBox, false));

  list.Select(3);  // NOLAST: no last race, so Track stays clear
  EXPECT_FALSE(list.Tick(kTrackBox, true));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_TRUE(list.Tick(kPartnerBox, true));  // KAY AL's horses
  EXPECT_EQ(ShownHorses(list), (Names{"MAIDEN", "TWOWINS", "NOLAST"}));
}

TEST(ComboFilters, SelectionStaysOrGoesToTheNearestShownLine) {
  FilterWorld w;
  ComboList list = w.Opened();
  list.Select(1);  // TWOWINS
  list.Tick(kLongBox, true);
  EXPECT_EQ(*list.SelectedLine(), list.Line(0));
  EXPECT_EQ(ShownHorses(list)[list.Selected()], "TWOWINS");
  list.Tick(kLongBox, false);  // still on the same horse
  EXPECT_EQ(list.Selected(), 1);

  list.Tick(kFilliesBox, true);  // TWOWINS hidden: the first shown line after it, NOLAST
  EXPECT_EQ(ShownHorses(list)[list.Selected()], "NOLAST");
  list.Reset();
  list.Select(3);
  list.Tick(kColtsBox, true);  // NOLAST hidden, nothing after it: the last one before
  EXPECT_EQ(ShownHorses(list)[list.Selected()], "SPRINTER");
  list.Tick(kWin1Box, true);  // nothing shown
  EXPECT_EQ(list.Selected(), -1);
  EXPECT_FALSE(list.SelectedLine().has_value());
  EXPECT_FALSE(list.PartnerText().has_value());
  list.Tick(kWin1Box, false);
  EXPECT_EQ(ShownHorses(list)[list.Selected()], "SPRINTER");
}

TEST(ComboFilters, ASortReordersTheFullListAndTheMarkedHorseCanBeHidden) {
  FilterWorld w;
  ComboList list = w.Opened(static_cast<std::int32_t>(w.sprinter));
  ASSERT_EQ(list.Selected(), 2);
  list.Tick(kFilliesBox, true);  // SPRINTER, the marked horse, is filtered out
  EXPECT_EQ(ShownHorses(list), (Names{"MAIDEN", "NOLAST"}));
  EXPECT_TRUE(list.RadioSortClick(ComboList::kSortHorse));
  EXPECT_EQ(list.Order(), ComboList::kSortHorse);
  EXPECT_EQ(ShownHorses(list), (Names{"MAIDEN", "NOLAST"}));
  // The full order is MAIDEN NOLAST SPRINTER TWOWINS; the selection follows SPRINTER there and,
  // as it is hidden, stands on the last shown line before it.
  EXPECT_EQ(ShownHorses(list)[list.Selected()], "NOLAST");
  list.Reset();
  EXPECT_EQ(ShownHorses(list), (Names{"MAIDEN", "NOLAST", "SPRINTER", "TWOWINS"}));
}

TEST(ComboStatistics, CountsThePersonsStartsAndThePartnersShare) {
  FilterWorld w;
  ComboList list = w.Opened();
  // 7 starts for PAGE ANN (NOLAST has none), 5 wins, 6 in the first three.
  EXPECT_EQ(list.StatisticsText(), "4 horses  7 starts  5 wins  71%  top-3 86%");
  // SPRINTER's partner LEE BO rode only its newest start.
  EXPECT_EQ(*list.PartnerText(), "with lee bo: 1 starts  1 wins  100%  top-3 100%");
  list.Select(1);  // TWOWINS, ridden by KAY AL: 6 starts, 4 wins, 5 in the first three
  EXPECT_EQ(*list.PartnerText(), "with kay al: 6 starts  4 wins  67%  top-3 83%");
  list.Tick(kWin3Box, true);  // SPRINTER alone: the statistics follow the filters
  EXPECT_EQ(list.StatisticsText(), "1 horses  3 starts  3 wins  100%  top-3 100%");
  EXPECT_EQ(*list.PartnerText(), "with lee bo: 1 starts  1 wins  100%  top-3 100%");
  list.Tick(kWin1Box, true);
  list.Tick(kWin3Box, false);
  EXPECT_EQ(list.StatisticsText(), "0 horses  0 starts  0 wins  0%  top-3 0%");
}

TEST(ComboStatistics, WholePercentRoundsHalvesUp) {
  EXPECT_EQ(WholePercent(0, 0), 0);
  EXPECT_EQ(WholePercent(1, 3), 33);
  EXPECT_EQ(WholePercent(2, 3), 67);
  EXPECT_EQ(WholePercent(1, 8), 13);  // 12.5
  EXPECT_EQ(WholePercent(5, 5), 100);
}

TEST(ComboSave, TextAndCsvOfTheShownLines) {
  FilterWorld w;
  ComboList list = w.Opened();
  list.Tick(kColtsBox, true);
  EXPECT_EQ(ComboSaveFileName(list.Captions().Caption), "Trainer =  PAGE ANN.txt");
  EXPECT_EQ(ComboSaveFileName("A/B:C*D?"), "A_B_C_D_.txt");

  const std::string txt = w.f.dir.File("list.txt");
  ASSERT_EQ(SaveComboList(list, txt), "");
  EXPECT_EQ(test::ReadWholeFile(txt), "Trainer =  PAGE ANN        \n" + list.Line(0) + "\n" +
                                          list.Line(1) +
                                          "\n2 horses  6 starts  5 wins  83%  top-3 100%\n"
                                          "with lee bo: 1 starts  1 wins  100%  top-3 100%\n");

  const std::string csv = w.f.dir.File("list.CSV");
  ASSERT_EQ(SaveComboList(list, csv), "");
  EXPECT_EQ(test::ReadWholeFile(csv),
            "age,sex mark,horse,partner,last start date,race,track code,entry,career starts,"
            "career wins\n"
            "3,+,TWOWINS,kay al,2024-03-02,1," +
                list.Line(0).substr(54, 3) + "," +
                std::to_string(std::stoi(list.Line(0).substr(58, 2))) +
                ",3,2\n"
                "5,+,SPRINTER,lee bo,2024-03-03,1,Aqu," +
                std::to_string(std::stoi(list.Line(1).substr(58, 2))) + ",3,3\n");
  // No temporary file is left beside them.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(w.f.dir.Path())) {
    files += entry.path().filename().string().find(".tmp") != std::string::npos;
  }
  EXPECT_EQ(files, 0);
}

TEST(ComboSave, AFailedSaveIsReportedAndLeavesNothing) {
  FilterWorld w;
  ComboList list = w.Opened();
  const std::string folder = w.f.dir.File("missing");
  const std::string failure = SaveComboList(list, folder + "/list.txt");
  EXPECT_NE(failure.find("list.txt"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace hoofline::combos_test
