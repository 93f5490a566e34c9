/*
 * Fills a fixture database with the small example that report tests share: three trainers, three
 * jockeys, two horses with records and three races at one track. SAMPLE HORSE runs in all three
 * races, so its list holds three starts, newest first. People and horses are added before the
 * races, because the starters refer to them by the numbers the fixture returns. Those numbers, the
 * race days and today's date go back to the caller in ExampleNumbers.
 */
#include "tests/reports/example_fixture.h"

#include "dbwriter/race_fields.h"
#include "dbwriter/race_word.h"

namespace hoofline::testing {

using dbwriter::Race;
using dbwriter::Starter;

namespace {

// Builds one starter. The margin counts quarters, so 9 is shown as 2.1, and a winner is given 0.
// The default figure of 120 is the zero point and adds nothing to the race's base figure.
Starter Runner(std::uint32_t horse, std::uint16_t trainer, std::uint16_t jockey,
               std::uint8_t finish, std::uint8_t margin, std::uint8_t figureD = 120) {
  Starter s;
  s.horse = horse;
  s.trainer = trainer;
  s.jockey = jockey;
  s.finish = finish;
  s.margin = margin;
  s.figureD = figureD;
  return s;
}

}  // namespace

ExampleNumbers BuildExample(fixture::FixtureDatabase& fixture) {
  ExampleNumbers n{};
  n.trainerOne = fixture.AddTrainer("TRAINER ONE");
  n.trainerTwo = fixture.AddTrainer("TRAINER TWO");
  n.trainerThree = fixture.AddTrainer("TRAINER THREE");
  n.jockeyOne = fixture.AddJockey("JOCKEY ONE");
  n.jockeyTwo = fixture.AddJockey("JOCKEY TWO");
  n.jockeyThree = fixture.AddJockey("JOCKEY THREE");
  fixture::HorseOptions sample;
  sample.foaledYear = 2020;
  sample.ageMark = true;
  n.sample = fixture.AddHorseRecord("SAMPLE HORSE", sample).number;
  fixture::HorseOptions rival;
  rival.foaledYear = 2021;
  n.rivalOne = fixture.AddHorseRecord("RIVAL ONE", rival).number;
  n.newestDay = fixture::Day(2024, 1, 5);
  n.middleDay = fixture::Day(2023, 12, 8);
  n.oldestDay = fixture::Day(2023, 11, 10);
  // Thirty days after the newest race, so all three races lie in the past.
  n.today = fixture::Day(2024, 2, 4);

  Race newest;
  newest.day = n.newestDay;
  newest.track = 2;
  newest.number = 5;
  newest.distance = 1320;
  newest.surfaceCondition = dbwriter::MakeSurfaceCondition(dbwriter::Surface::Dirt, 0);
  newest.variant = 132;
  newest.winningTime = 7023;
  // Added to the starters' figures as offsets from 120: SAMPLE HORSE has 4 + 8 = 12 and shows 20 +
  // 12 / 4 = 23, RIVAL ONE has 4 + 6 = 10 and shows 22.
  newest.baseFigure = 124;
  newest.raceClass = dbwriter::ClaimingClass(25);
  // Starters are listed in order of finish, and the chart draws them in this order.
  newest.starters = {Runner(n.sample, n.trainerOne, n.jockeyOne, 1, 0, 128),
                     Runner(n.rivalOne, n.trainerThree, n.jockeyThree, 2, 9, 126)};
  n.newestRace = fixture.AddRace(newest);

  Race middle;
  middle.day = n.middleDay;
  middle.track = 2;
  middle.number = 7;
  middle.distance = 1760;
  middle.surfaceCondition = dbwriter::MakeSurfaceCondition(dbwriter::Surface::Dirt, 2);
  middle.baseFigure = 120;
  middle.raceClass = dbwriter::AllowanceClass(2);
  // Numbers 101 to 104, here and in the oldest race, have no horse record, so the chart leaves
  // their names blank. SAMPLE HORSE is fourth, which gives the 7Aqu4 shown as its previous start
  // on the newest chart.
  middle.starters = {Runner(101, n.trainerThree, n.jockeyThree, 1, 0),
                     Runner(102, n.trainerThree, n.jockeyTwo, 2, 4),
                     Runner(103, n.trainerThree, n.jockeyTwo, 3, 8),
                     Runner(n.sample, n.trainerTwo, n.jockeyOne, 4, 13, 130)};
  n.middleRace = fixture.AddRace(middle);

  Race oldest;
  oldest.day = n.oldestDay;
  oldest.track = 2;
  oldest.number = 3;
  oldest.distance = 1650;
  oldest.surfaceCondition = dbwriter::MakeSurfaceCondition(dbwriter::Surface::Turf, 0);
  oldest.baseFigure = 118;
  oldest.raceClass = dbwriter::MaidenSpecialWeightClass();
  oldest.starters = {Runner(104, n.trainerThree, n.jockeyThree, 1, 0),
                     Runner(n.sample, n.trainerTwo, n.jockeyTwo, 2, 3, 118)};
  // Its start before lies 44 days back, before the first chart day: shown as a rest, not
  // followed.
  oldest.starters[1].previousRace =
      dbwriter::MakeKey(fixture::Day(2023, 9, 27), dbwriter::MakeRaceWord(2, 1, 4));
  n.oldestRace = fixture.AddRace(oldest);
  return n;
}

}  // namespace hoofline::testing
