// Writes the fuzzer's seed corpus: a few small worlds built with the database writer, each as
// one input (database_container.h), together with a History.Lst.
//
//   hoofline_fuzz_seeds DIR    writes DIR/seed-* (the committed fuzz/corpus/ is made this way)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dbwriter/database_writer.h"
#include "dbwriter/day_numbers.h"
#include "dbwriter/race_fields.h"
#include "dbwriter/writer_error.h"
#include "fuzz/database_container.h"

namespace hoofline::fuzz {
namespace {

using dbwriter::Surface;

std::uint16_t Day(int year, unsigned month, unsigned day) {
  return dbwriter::DayFromDate(year, month, day).value();
}

// A world put together race by race; starters are added in finishing order.
class WorldBuilder {
 public:
  // Numbers start at 1 and follow the order of calls, so horse n sits at index n - 1 of
  // world.horses. The returned number is what Run stores in a starter.
  std::uint32_t Horse(const std::string& name, int foaledYear, bool ageMark = false,
                      bool added = false) {
    dbwriter::Horse h;
    h.name = name;
    h.number = static_cast<std::uint32_t>(world.horses.size() + 1);
    // Counted from 1980, so 2019 becomes 39; a year before 1980 would wrap round in the cast.
    h.foaled = static_cast<unsigned>(foaledYear - 1980);
    h.ageMark = ageMark;
    h.added = added;
    world.horses.push_back(h);
    return h.number;
  }
  std::uint16_t Trainer(const std::string& name, bool added = false) {
    return Person(world.trainers, name, added);
  }
  std::uint16_t Jockey(const std::string& name, bool added = false) {
    return Person(world.jockeys, name, added);
  }
  // Returns the race's index in world.races, counted from 0, not a number as Horse and Person do.
  // Run takes that index, and it stays good because races are only appended.
  std::size_t Race(std::uint16_t day, unsigned track, unsigned number, std::uint16_t distance,
                   std::uint8_t surfaceCondition, dbwriter::RaceClassBlock raceClass,
                   bool added = false) {
    dbwriter::Race r;
    r.day = day;
    r.track = track;
    r.number = number;
    r.distance = distance;
    r.surfaceCondition = surfaceCondition;
    // The remainder keeps variant within 112 to 128, and the one for baseFigure keeps that within
    // 118 to 124: race 4 gets 122.
    r.variant = static_cast<std::uint8_t>(112 + (day + number) % 17);
    // Multiplies before dividing, in whole numbers: distance 1320 gives 7000 + 792 = 7792.
    r.winningTime = static_cast<std::uint16_t>(7000 + 6 * distance / 10);
    r.baseFigure = static_cast<std::uint8_t>(118 + number % 7);
    r.raceClass = raceClass;
    r.added = added;
    world.races.push_back(r);
    return world.races.size() - 1;
  }
  // The place is the number of starters already in the race plus one, so calls must follow the
  // finishing order. A bad race index throws from at(), but the horse, trainer and jockey numbers
  // are stored as given.
  void Run(std::size_t race, std::uint32_t horse, std::uint16_t trainer, std::uint16_t jockey,
           int figure) {
    dbwriter::Race& r = world.races.at(race);
    dbwriter::Starter s;
    s.horse = horse;
    s.trainer = trainer;
    s.jockey = jockey;
    s.finish = static_cast<std::uint8_t>(r.starters.size() + 1);
    // The winner gets 0, then 7, 12, 17 and so on, which reaches 77 for a sixteenth starter and
    // still fits the byte.
    s.margin = static_cast<std::uint8_t>(r.starters.empty() ? 0 : 2 + 5 * r.starters.size());
    // The four figures spread round the one passed in: 20 gives 17, 22, 19 and 20. A figure below
    // 3 hands FigureByteOf a negative value, as TinyWorld's 0 does with -3.
    s.figureA = dbwriter::FigureByteOf(figure - 3);
    s.figureB = dbwriter::FigureByteOf(figure + 2);
    s.figureC = dbwriter::FigureByteOf(figure - 1);
    s.figureD = dbwriter::FigureByteOf(figure);
    r.starters.push_back(s);
  }

  dbwriter::World world;

 private:
  // Trainers and jockeys are counted apart, each list from 1, so the same number can stand for a
  // trainer and for a jockey.
  static std::uint16_t Person(std::vector<dbwriter::Person>& people, const std::string& name,
                              bool added) {
    dbwriter::Person p;
    p.name = name;
    p.number = static_cast<std::uint16_t>(people.size() + 1);
    p.added = added;
    people.push_back(p);
    return p.number;
  }
};

// A card of three races at Aqueduct, a start at track 70, turf, artificial dirt and a starred
// surface, a horse without starts.
WorldBuilder CardWorld() {
  WorldBuilder w;
  const auto t1 = w.Trainer("PLETCHER TODD"), t2 = w.Trainer("BROWN CHAD");
  const auto j1 = w.Jockey("ORTIZ IRAD"), j2 = w.Jockey("VELAZQUEZ JOHN");
  const auto alpha = w.Horse("ALPHA", 2019, true), bravo = w.Horse("BRAVO", 2020);
  const auto charlie = w.Horse("CHARLIE", 2021), delta = w.Horse("DELTA", 2018, true);
  const auto echo = w.Horse("ECHO'S FLIGHT", 2020), fox = w.Horse("FOX-TROT", 2019);
  w.Horse("GOLF", 2021);  // never ran
  const std::uint16_t card = Day(2024, 1, 5), older = Day(2023, 12, 8), oldest = Day(2023, 10, 1);

  const auto r4 = w.Race(card, 2, 4, 1320, 0, dbwriter::ClaimingClass(25));
  w.Run(r4, bravo, t1, j1, 20);
  w.Run(r4, delta, t2, j2, 16);
  w.Run(r4, fox, t2, j1, 12);
  const auto r5 = w.Race(card, 2, 5, 1870, dbwriter::MakeSurfaceCondition(Surface::Turf, 1),
                         dbwriter::AllowanceClass(2));
  w.Run(r5, alpha, t1, j1, 24);
  w.Run(r5, echo, t2, j2, 22);
  const auto r6 = w.Race(card, 2, 6, 1760, dbwriter::MakeSurfaceCondition(Surface::Dirt, 2),
                         dbwriter::MaidenSpecialWeightClass());
  w.Run(r6, charlie, t2, j2, 18);
  w.Run(r6, bravo, t1, j2, 10);  // a second start on one card

  const auto r70 =
      w.Race(older, 70, 3, 1540, dbwriter::MakeSurfaceCondition(Surface::Artificial, 0),
             dbwriter::StakesClass(1));
  w.Run(r70, delta, t2, j1, 19);
  w.Run(r70, alpha, t1, j2, 17);
  const auto ro = w.Race(oldest, 2, 1, 1320, static_cast<std::uint8_t>(Surface::Starred),
                         dbwriter::MaidenClaimingClass(30));
  w.Run(ro, alpha, t2, j1, 8);
  w.Run(ro, echo, t2, j2, 6);
  w.Run(ro, fox, t1, j2, 2);
  return w;
}

// Races, a horse and people in the added runs, and an added day later than the main run's.
WorldBuilder AddedRunWorld() {
  WorldBuilder w;
  const auto t1 = w.Trainer("MOTT BILL"), t2 = w.Trainer("ASMUSSEN STEVE", true);
  const auto j1 = w.Jockey("PRAT FLAVIEN"), j2 = w.Jockey("ROSARIO JOEL", true);
  const auto a = w.Horse("MAPLE LEAF", 2020), b = w.Horse("ZEPHYR", 2021, false, true);
  const auto c = w.Horse("AARDVARK", 2019, true, true), d = w.Horse("QUIET. STORM", 2020);
  const std::uint16_t d1 = Day(2024, 3, 1), d2 = Day(2024, 3, 9), d3 = Day(2024, 3, 16);
  // A main-run race that refers to added horses, an added trainer and an added jockey, so the
  // links cross from one run to the other.
  const auto r1 = w.Race(d1, 5, 2, 1650, 0, dbwriter::ClaimingClass(16));
  w.Run(r1, a, t1, j1, 15);
  w.Run(r1, b, t2, j2, 14);
  w.Run(r1, c, t2, j1, 9);
  const auto r2 = w.Race(d2, 5, 7, 2200, dbwriter::MakeSurfaceCondition(Surface::InnerTurf, 3),
                         dbwriter::HandicapClass(), true);
  w.Run(r2, b, t2, j2, 21);
  w.Run(r2, d, t1, j1, 20);
  w.Run(r2, a, t1, j1, 13);
  const auto r3 = w.Race(d3, 100, 1, 1210, 0, dbwriter::StartersHandicapClass(40), true);
  w.Run(r3, c, t2, j2, 11);
  w.Run(r3, d, t1, j2, 7);
  return w;
}

// A field of 16 (the chart shows 14 and the count) and a horse with ten starts.
WorldBuilder BigFieldWorld() {
  WorldBuilder w;
  const auto t = w.Trainer("BAFFERT BOB");
  const auto j = w.Jockey("SMITH MIKE");
  std::vector<std::uint32_t> horses;
  horses.reserve(16);
  const char* names[] = {"AMBER",  "BLAZE", "COMET", "DUSK", "EMBER", "FLINT", "GALE", "HAVEN",
                         "INDIGO", "JUNO",  "KITE",  "LARK", "MISTY", "NOVA",  "ONYX", "PIKE"};
  // Foaling years cycle through 2018 to 2021, and every third horse from the first has the age
  // mark, six in all.
  for (int i = 0; i < 16; ++i) horses.push_back(w.Horse(names[i], 2018 + i % 4, i % 3 == 0));
  const std::uint16_t day = Day(2023, 6, 10);
  const auto big = w.Race(day, 12, 9, 2640, 0, dbwriter::StakesClass(0));
  for (int i = 0; i < 16; ++i) w.Run(big, horses[i], t, j, 30 - i);
  // Ten more races, 14 days apart, with two starters each. Horse 0 comes second in all of them,
  // its figure falling from 11 to 2, and has eleven starts with the big field. The winner's index
  // cycles through 2, 3, 1, so no horse meets itself.
  for (int k = 1; k <= 10; ++k) {
    const auto r = w.Race(static_cast<std::uint16_t>(day + 14 * k), 12, static_cast<unsigned>(k),
                          static_cast<std::uint16_t>(1100 + 90 * k), 0,
                          dbwriter::ClaimingClass(static_cast<std::uint16_t>(5 * k)));
    w.Run(r, horses[1 + k % 3], t, j, 10 + k);
    w.Run(r, horses[0], t, j, 12 - k);
  }
  return w;
}

// One race, one starter.
WorldBuilder TinyWorld() {
  WorldBuilder w;
  const auto t = w.Trainer("T");
  const auto j = w.Jockey("J");
  const auto h = w.Horse("A", 2020);
  const auto r = w.Race(Day(2022, 2, 2), 1, 1, 880, 0, dbwriter::ClaimingClass(1));
  w.Run(r, h, t, j, 0);
  return w;
}

// The image supplies the twelve database files, looked up by the container's own names, and the
// history fills the thirteenth entry. An empty history string gives a present file of length 0,
// not a missing one.
DatabaseContainer Contain(const WorldBuilder& w, std::uint16_t today, const std::string& history) {
  const dbwriter::DatabaseImage image = dbwriter::BuildDatabase(w.world);
  DatabaseContainer c;
  c.today = today;
  for (std::size_t i = 0; i < kHistoryEntry; ++i) c.files[i] = image.Bytes(kContainerFileNames[i]);
  c.files[kHistoryEntry] = std::vector<std::uint8_t>(history.begin(), history.end());
  return c;
}

// Encodes before opening the output, so a file too long for the container throws before an
// existing seed of that name is overwritten.
void Write(const std::filesystem::path& folder, const std::string& name,
           const DatabaseContainer& container) {
  const std::vector<std::uint8_t> bytes = EncodeContainer(container);
  std::ofstream out(folder / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
}

}  // namespace
}  // namespace hoofline::fuzz

int main(int argc, char** argv) {
  using namespace hoofline::fuzz;
  if (argc != 2) {
    std::fprintf(stderr, "usage: hoofline_fuzz_seeds DIR\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Write(folder, "seed-card", Contain(CardWorld(), Day(2024, 2, 4), "BRAVO\r\nALPHA\r\n"));
    // The last name has no line break after it, and @@@@ is no horse of this world.
    Write(folder, "seed-added-runs",
          Contain(AddedRunWorld(), Day(2024, 3, 20), "ZEPHYR\r\n@@@@\r\nMAPLE LEAF"));
    Write(folder, "seed-big-field", Contain(BigFieldWorld(), Day(2023, 12, 1), ""));
    Write(folder, "seed-tiny", Contain(TinyWorld(), Day(2022, 2, 3), "A\n"));
    // The card again with a History.Lst of odd bytes; with empty horse-list files; the tiny
    // world without HORSE.MAP.
    DatabaseContainer odd = Contain(CardWorld(), Day(2024, 2, 4), std::string("\0A\xFF\r\r\n", 6));
    // The history is six bytes because its length is given; without that the string would end at
    // the leading NUL and be empty.
    Write(folder, "seed-card-odd-history", odd);
    // Replaces the bytes with an empty vector, so the file is present with length 0; the odd
    // history stays in this seed as well.
    odd.files[7].emplace();   // Jock.IDX
    odd.files[11].emplace();  // Barn.IDX
    Write(folder, "seed-card-empty-lists", odd);
    DatabaseContainer missing = Contain(TinyWorld(), Day(2022, 2, 3), "");
    // An entry without a value is encoded as kMissingFile with no bytes after it, unlike the empty
    // files above.
    missing.files[2].reset();  // HORSE.MAP
    Write(folder, "seed-tiny-missing-file", missing);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hoofline_fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
