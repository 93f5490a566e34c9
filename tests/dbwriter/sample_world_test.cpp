/*
 * Generates racing worlds from a seed and checks them both as data and as built files. Equal
 * options must give equal files, and very small or impossible sizes are tried. The default world
 * is then generated once and measured: calendar, cards, fields, classes, names and added runs.
 * Last, one horse's career is followed through the written bytes, which works only if generator
 * and writer agree on keys and record numbers.
 */
#include "dbwriter/sample_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "dbwriter/database_writer.h"
#include "dbwriter/day_numbers.h"
#include "dbwriter/writer_error.h"
#include "tests/dbwriter/file_bytes.h"

namespace hoofline::dbwriter {
namespace {

using namespace testbytes;

SampleOptions Options(std::uint32_t races, std::uint64_t seed = 1) {
  SampleOptions o;
  o.races = races;
  o.seed = seed;
  // The date lies inside the range that day numbers cover, so the result holds a value and may be
  // dereferenced.
  o.endDay = *DayFromDate(2024, 12, 31);
  return o;
}

TEST(SampleWorld, SameOptionsGiveTheSameFilesAndASeedChangesThem) {
  const auto a = GenerateSampleWorld(Options(2500, 3));
  const auto b = GenerateSampleWorld(Options(2500, 3));
  const auto c = GenerateSampleWorld(Options(2500, 4));
  const auto imageA = BuildDatabase(a.world, a.writeOptions);
  const auto imageB = BuildDatabase(b.world, b.writeOptions);
  const auto imageC = BuildDatabase(c.world, c.writeOptions);
  EXPECT_EQ(imageA.files, imageB.files);
  EXPECT_NE(imageA.Bytes("CHART.IDX"), imageC.Bytes("CHART.IDX"));
  EXPECT_NE(imageA.Bytes("HORSE.IDX"), imageC.Bytes("HORSE.IDX"));
}

TEST(SampleWorld, TinyAndImpossibleWorlds) {
  const auto one = GenerateSampleWorld(Options(1));
  ASSERT_EQ(one.world.races.size(), 1u);
  EXPECT_EQ(one.world.races[0].day, Options(1).endDay);
  EXPECT_FALSE(one.world.races[0].added);  // a one-day world keeps its only race in the main run
  EXPECT_NO_THROW(BuildDatabase(one.world, one.writeOptions));
  EXPECT_THROW(GenerateSampleWorld(Options(0)), WriterError);
  SampleOptions early = Options(5000);
  // Day numbers cannot go below 0, so this leaves eleven days for 5000 races.
  early.endDay = 10;
  EXPECT_THROW(GenerateSampleWorld(early), WriterError);
}

// The default world, looked at as a whole: one generation, many properties.
TEST(SampleWorld, TheDefaultWorldLooksLikeRacing) {
  const SampleOptions options = Options(kDefaultSampleRaces);
  const SampleWorld sample = GenerateSampleWorld(options);
  const World& w = sample.world;
  ASSERT_EQ(w.races.size(), kDefaultSampleRaces);
  const DatabaseImage image = BuildDatabase(w, sample.writeOptions);  // within every limit

  // Calendar: about two years, ending on the end day.
  std::uint16_t first = 0xFFFF, last = 0;
  // The starting values are reversed on purpose, so the first race read replaces both.
  for (const Race& r : w.races) {
    first = std::min(first, r.day);
    last = std::max(last, r.day);
  }
  EXPECT_EQ(last, options.endDay);
  EXPECT_EQ(first, sample.firstDay);
  EXPECT_GE(last - first, 700);
  EXPECT_LE(last - first, 760);

  // Tracks and cards.
  std::set<unsigned> tracks;
  std::map<std::pair<std::uint16_t, unsigned>, std::vector<unsigned>> cards;
  for (const Race& r : w.races) {
    tracks.insert(r.track);
    cards[{r.day, r.track}].push_back(r.number);
  }
  EXPECT_GE(tracks.size(), 40u);
  // Track numbers from 64 on use bit 6, which the race word stores apart from the other six bits.
  EXPECT_GE(std::count_if(tracks.begin(), tracks.end(), [](unsigned t) { return t >= 64; }), 5);
  for (const auto& [where, numbers] : cards) {
    std::vector<unsigned> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    // The numbers on one card must run 1, 2, 3 and so on, without a gap or a repeat.
    for (std::size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], i + 1);
    // The end day is exempt because its cards can be short, as in the one-race world above.
    if (where.first != last) {
      EXPECT_GE(sorted.size(), 8u);
      EXPECT_LE(sorted.size(), 12u);
    }
  }

  // Fields, finishes, margins and figures.
  std::size_t bigFields = 0, baseSum = 0, middleDistance = 0, pulledUp = 0;
  std::unordered_map<std::uint32_t, unsigned> startsOf;
  std::set<unsigned> dirtConditions, turfConditions;
  unsigned turf = 0, artificial = 0, starred = 0;
  std::set<std::string> classes;
  for (const Race& r : w.races) {
    ASSERT_GE(r.starters.size(), 6u);
    ASSERT_LE(r.starters.size(), 20u);
    if (r.starters.size() >= 15) ++bigFields;
    ASSERT_GE(r.baseFigure, 96);
    ASSERT_LE(r.baseFigure, 144);
    baseSum += r.baseFigure;
    ASSERT_GE(r.distance, 1100);
    ASSERT_LE(r.distance, 2640);
    if (r.distance >= 1320 && r.distance <= 1870) ++middleDistance;
    // The mask 0x23 keeps the surface bits 0, 1 and 5; the condition lies between them in bits
    // 2..4. For example, 0x09 gives surface 1 and condition 2.
    const unsigned surface = r.surfaceCondition & 0x23u, condition = (r.surfaceCondition >> 2) & 7u;
    // Turf and inner turf, codes 1 and 3, both have bit 0 set and are counted together. Plain
    // dirt, code 0, is not counted.
    if (surface & 0x20u)
      ++starred;
    else if ((surface & 3u) == 2)
      ++artificial;
    else if (surface & 1u)
      ++turf;
    ((surface & 1u) ? turfConditions : dirtConditions).insert(condition);
    EXPECT_GT(r.winningTime, r.distance * 4u);  // slower than 1.2 s a furlong ...
    EXPECT_LT(r.winningTime, r.distance * 8u);  // ... and faster than 3.6 s a furlong

    const std::uint8_t flags = r.raceClass[0];
    // The value 9 must be tested before bit 0, which it contains, or MSW would count as M. Among
    // the rest, bits 3 and 4 decide: neither is C, 8 is A, 16 is H and both together are S, as in
    // 56 = 32 + 24.
    if (flags == 9)
      classes.insert("MSW");
    else if (flags & 1u)
      classes.insert("M");
    else if (flags & 2u)
      classes.insert("H value");
    else if ((flags & 24u) == 0)
      classes.insert("C");
    else if ((flags & 24u) == 8)
      classes.insert("A");
    else if ((flags & 24u) == 16)
      classes.insert("H");
    else
      classes.insert("S");

    unsigned previousMargin = 0;
    for (std::size_t i = 0; i < r.starters.size(); ++i) {
      const Starter& s = r.starters[i];
      ++startsOf[s.horse];
      // Finish 0 stands for a horse that was pulled up. It is skipped before the order checks,
      // since its margin of 255 would break the limit of 240 and spoil previousMargin for the next
      // starter.
      if (s.finish == 0) {
        ++pulledUp;
        EXPECT_EQ(s.margin, 255);
        continue;
      }
      EXPECT_EQ(s.finish, i + 1);
      if (i == 0) {
        EXPECT_EQ(s.margin, 0);
      }
      // Margins may be equal but must not shrink down the finishing order.
      EXPECT_GE(s.margin, previousMargin);
      EXPECT_LE(s.margin, 240);
      previousMargin = s.margin;
      // Both bytes carry the offset of 120, so it is removed from each before adding: 124 and 128
      // give 4 + 8 = 12.
      const int total = (r.baseFigure - 120) + (s.figureD - 120);
      EXPECT_GE(total, -60);
      EXPECT_LE(total, 80);
    }
  }
  // Fields of 15 or more must make up more than one race in a hundred but fewer than one in ten.
  EXPECT_GT(bigFields, w.races.size() / 100);
  EXPECT_LT(bigFields, w.races.size() / 10);
  EXPECT_NEAR(static_cast<double>(baseSum) / static_cast<double>(w.races.size()), 120.0, 5.0);
  EXPECT_GT(middleDistance, w.races.size() * 6 / 10);
  EXPECT_GT(pulledUp, 0u);
  EXPECT_GT(turf, w.races.size() / 20);
  EXPECT_GT(artificial, 0u);
  EXPECT_GT(starred, 0u);
  EXPECT_GE(dirtConditions.size(), 6u);
  EXPECT_GE(turfConditions.size(), 4u);
  // Comparing whole sets requires each of the seven kinds to occur at least once.
  EXPECT_EQ(classes, (std::set<std::string>{"MSW", "M", "C", "A", "H", "H value", "S"}));

  // Horses and people: thousands, names in the alphabet (the build checked), never twice.
  EXPECT_GT(w.horses.size(), 5000u);
  std::unordered_set<std::string> names;
  for (const Horse& h : w.horses) EXPECT_TRUE(names.insert(h.name).second) << h.name;
  for (const Person& p : w.trainers) EXPECT_LE(p.name.size(), 30u);
  // Equal counts go to the lower horse number, so the choice does not depend on the iteration
  // order of the hash map.
  const auto busiest = std::max_element(startsOf.begin(), startsOf.end(), [](auto& a, auto& b) {
    return a.second < b.second || (a.second == b.second && a.first > b.first);
  });
  EXPECT_GE(busiest->second, 15u);

  // Added runs: the newest races, the horses first seen then and a few new people.
  const auto& layout = image.layout;
  EXPECT_GT(layout.chartAddedCount, 0u);
  EXPECT_LT(layout.chartAddedCount, w.races.size() / 50);
  EXPECT_GT(layout.horseAddedCount, 0u);
  EXPECT_GT(layout.trainerAddedCount, 0u);
  EXPECT_GT(layout.jockeyAddedCount, 0u);
  for (const Race& r : w.races) {
    if (r.added) {
      // Added races may fall only on the last three days.
      EXPECT_GE(r.day, last - 2);
    }
  }
  // More horses than the list files can hold: the lists keep the recent ones.
  EXPECT_GT(sample.writeOptions.listsSinceDay, first);
  EXPECT_LE(image.Bytes("Jock.IDX").size(), 65536u * 4);
  EXPECT_LE(image.Bytes("Barn.IDX").size(), 65536u * 4);

  // The busiest horse's career, walked through the written files from its LastRace.
  const auto& map = image.Bytes("CHART.MAP");
  const auto& idx = image.Bytes("CHART.IDX");
  std::unordered_map<Key, std::uint32_t> headerOf;
  // An entry is eight bytes, a big-endian key and then a little-endian header record. Entry 0
  // holds no race, so the loop starts at 1.
  for (std::size_t n = 1; n * 8 < map.size(); ++n)
    headerOf[BE32(map, n * 8)] = LE32(map, n * 8 + 4);
  std::size_t horseIndex = 0;
  while (w.horses[horseIndex].number != busiest->first) ++horseIndex;
  // The layout follows world order, so it takes the index just found and not the horse's number.
  Key key = layout.horseLastRace[horseIndex];
  unsigned walked = 0;
  std::uint16_t previousDay = 0xFFFF;
  // The walk ends at a start with no predecessor, or at a key from before the first generated day,
  // for which the files have no race.
  while (key != kNoRaceKey && DayOfKey(key) >= first) {
    // Map keys have entry 0, so the low five bits are cleared for the lookup. They then give the
    // distance from the header: entry 3 is three records after it.
    const auto it = headerOf.find(key & ~Key{0x1F});
    ASSERT_NE(it, headerOf.end()) << std::hex << key;
    const std::size_t record = it->second + (key & 0x1Fu);
    ASSERT_EQ(BE32(idx, record * 32), key);
    ASSERT_EQ(LE32(idx, record * 32 + 8), busiest->first);
    // Strictly falling days show that the chain has no loop and that the horse never ran twice on
    // one day.
    EXPECT_LT(DayOfKey(key), previousDay);
    previousDay = DayOfKey(key);
    key = BE32(idx, record * 32 + 4);
    ++walked;
  }
  // The chain must reach as many starts as were counted in memory, so a link that skips a race is
  // noticed.
  EXPECT_EQ(walked, busiest->second);
}

}  // namespace
}  // namespace hoofline::dbwriter
