#pragma once

// The three-start horse of the past-performance example: a four-year-old with its mark bit
// set, trainer changed before its second start shown.

#include "tests/support/fixture_database.h"

namespace hoofline::testing {

struct ExampleNumbers {
  std::uint16_t trainerOne, trainerTwo, trainerThree;
  std::uint16_t jockeyOne, jockeyTwo, jockeyThree;
  std::uint32_t sample = 1;    // SAMPLE HORSE
  std::uint32_t rivalOne = 2;  // RIVAL ONE, runner-up of the newest race
  std::uint16_t newestDay, middleDay, oldestDay, today;
  std::size_t newestRace, middleRace, oldestRace;  // indexes in World().races
};

// Fills `fixture` with the example (three races at Aqueduct; SAMPLE HORSE won the newest by
// 2 1/4 lengths, was 4th beaten 3 1/4 in the middle one on a sloppy track at a mile, 2nd beaten
// 3/4 in the oldest on turf) and returns the numbers it used.
ExampleNumbers BuildExample(fixture::FixtureDatabase& fixture);

}  // namespace hoofline::testing
