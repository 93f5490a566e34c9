#pragma once

#include <cstdint>

#include "tests/support/fixture_database.h"

namespace hoofline::fixture {

// The small world the viewer's tests start from, with one trainer (TRAINER ONE) and one jockey
// (JOCKEY ONE): ALPHA ran on the card of kCardDay (races 4, 5 and 6 at Aqu, ALPHA in race 5),
// then race 7 on kMiddleDay and race 3 on kOldestDay; BRAVO ran race 4 of the card, CHARLIE
// race 6; DELTA never ran.
struct StandardWorld {
  static const std::uint16_t kCardDay;
  static const std::uint16_t kMiddleDay;
  static const std::uint16_t kOldestDay;
  static const std::uint16_t kToday;

  // Writes the world into `fixture`.
  static void Build(FixtureDatabase& fixture);
};

}  // namespace hoofline::fixture
