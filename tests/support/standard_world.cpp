/*
 * Fills a fixture database with four horses that share one trainer and one jockey, both added
 * first because the horse options carry their numbers.
 */
#include "tests/support/standard_world.h"

namespace hoofline::fixture {

// The three race days lie 28 days apart, and kToday falls 30 days after the newest.
const std::uint16_t StandardWorld::kCardDay = Day(2024, 1, 5);
const std::uint16_t StandardWorld::kMiddleDay = Day(2023, 12, 8);
const std::uint16_t StandardWorld::kOldestDay = Day(2023, 11, 10);
const std::uint16_t StandardWorld::kToday = Day(2024, 2, 4);

void StandardWorld::Build(FixtureDatabase& fixture) {
  HorseOptions options;
  options.trainer = fixture.AddTrainer("TRAINER ONE");
  options.jockey = fixture.AddJockey("JOCKEY ONE");
  // Sets only day, race and finish; the track and the rest keep the defaults of Start.
  auto start = [](std::uint16_t day, unsigned race, unsigned finish) {
    Start s;
    s.day = day;
    s.race = race;
    s.finish = finish;
    return s;
  };
  fixture.AddHorse("ALPHA", options,
                   {start(kCardDay, 5, 1), start(kMiddleDay, 7, 4), start(kOldestDay, 3, 2)});
  fixture.AddHorse("BRAVO", options, {start(kCardDay, 4, 2)});
  fixture.AddHorse("CHARLIE", options, {start(kCardDay, 6, 3)});
  fixture.AddHorse("DELTA", options);
}

}  // namespace hoofline::fixture
