/*
 * Builds the small racing world that the corruption tests damage, and supplies the means to damage
 * it and hand it on. The constructor fills the fixture, people first because horses refer to their
 * numbers. The index lookups turn a day, race or number into the position by which an image's
 * layout is indexed. With that a test computes a byte offset, reads or patches a number there, and
 * passes the image through InMemory and SessionOver to a viewer session. Lookups that find nothing
 * throw, so a mistaken test stops instead of damaging the wrong bytes.
 */
#include "tests/corruption/damage_fixture.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace hoofline::corruption {

using fixture::Day;

// The days rise from the oldest race to today, so every start lies in the past of a session.
const std::uint16_t DamageWorld::kOldestDay = Day(2023, 11, 10);
const std::uint16_t DamageWorld::kMiddleDay = Day(2023, 12, 8);
const std::uint16_t DamageWorld::kCardDay = Day(2024, 1, 5);
const std::uint16_t DamageWorld::kAddedDay = Day(2024, 1, 20);
const std::uint16_t DamageWorld::kToday = Day(2024, 2, 4);
const std::vector<std::string> DamageWorld::kNames = {"ALPHA", "BRAVO",  "CHARLIE", "DELTA",
                                                      "ECHO",  "YANKEE", "ZULU"};

namespace {

// Figures derived from race and finish keep the starts apart. Race 5 with finish 1 gives margin 5,
// figure 126 and distance 1650.
fixture::Start StartOn(std::uint16_t day, unsigned race, unsigned finish, unsigned track = 2) {
  fixture::Start s;
  s.day = day;
  s.track = track;
  s.race = race;
  s.finish = finish;
  s.fieldSize = 1;  // the field grows to the places taken; no rival is left over
  s.margin = static_cast<std::uint8_t>(3 + 2 * finish);
  s.figureD = static_cast<std::uint8_t>(110 + 3 * race + finish);
  s.distance = static_cast<std::uint16_t>(1100 + 110 * race);
  return s;
}

fixture::HorseOptions People(std::uint16_t trainer, std::uint16_t jockey, int foaled) {
  fixture::HorseOptions o;
  o.trainer = trainer;
  o.jockey = jockey;
  o.foaledYear = foaled;
  return o;
}

}  // namespace

DamageWorld::DamageWorld() {
  t1 = fixture.AddTrainer("TRAINER ONE");
  t2 = fixture.AddTrainer("TRAINER TWO");
  t3 = fixture.AddTrainer("TRAINER THREE");
  j1 = fixture.AddJockey("JOCKEY ONE");
  j2 = fixture.AddJockey("JOCKEY TWO");
  j3 = fixture.AddJockey("JOCKEY THREE", /*added=*/true);

  // Starts are listed newest first. Horses that name the same day and race meet in it: ALPHA is
  // second and BRAVO first in race 7 of the middle day.
  alpha = fixture.AddHorse(
      "ALPHA", People(t1, j1, 2019),
      {StartOn(kCardDay, 5, 1), StartOn(kMiddleDay, 7, 2), StartOn(kOldestDay, 3, 1)});
  bravo = fixture.AddHorse("BRAVO", People(t1, j2, 2020),
                           {StartOn(kCardDay, 4, 1), StartOn(kMiddleDay, 7, 1)});
  charlie = fixture.AddHorse("CHARLIE", People(t2, j2, 2021),
                             {StartOn(kCardDay, 6, 1), StartOn(kOldestDay, 3, 2)});
  // Without starts, DELTA owns no starter record in CHART.IDX.
  delta = fixture.AddHorse("DELTA", People(t2, j1, 2018));
  echo = fixture.AddHorse("ECHO", People(t3, j3, 2020), {StartOn(kCardDay, 4, 2)});
  // Both the horse and its race go into the added runs, so those are not empty. Track 70 replaces
  // the default 2.
  fixture::HorseOptions late = People(t3, j3, 2021);
  late.added = true;
  fixture::Start added = StartOn(kAddedDay, 1, 1, 70);
  added.added = true;
  yankee = fixture.AddHorse("YANKEE", late, {added});
  fixture::HorseOptions last = People(t1, j1, 2017);
  // The gap in the numbers stretches HORSE.MAP to records 0 to 900, although there are only seven
  // horses.
  last.number = 900;
  zulu = fixture.AddHorse("ZULU", last, {StartOn(kCardDay, 5, 2), StartOn(kOldestDay, 3, 3)});
}

// The track is not compared, so the first race with this day and number wins. Races added to the
// world must keep that pair unique.
std::size_t DamageWorld::RaceIndex(std::uint16_t day, unsigned race) const {
  const auto& races = fixture.World().races;
  for (std::size_t i = 0; i < races.size(); ++i) {
    if (races[i].day == day && races[i].number == race) return i;
  }
  throw std::out_of_range("no such fixture race");
}

// Returns a position in the list of horses, not a record number: ZULU has number 900 in a world of
// seven.
std::size_t DamageWorld::HorseIndex(std::uint32_t number) const {
  const auto& horses = fixture.World().horses;
  for (std::size_t i = 0; i < horses.size(); ++i) {
    if (horses[i].number == number) return i;
  }
  throw std::out_of_range("no such fixture horse");
}

std::size_t DamageWorld::TrainerIndex(std::uint16_t number) const {
  const auto& people = fixture.World().trainers;
  for (std::size_t i = 0; i < people.size(); ++i) {
    if (people[i].number == number) return i;
  }
  throw std::out_of_range("no such fixture trainer");
}

std::size_t DamageWorld::JockeyIndex(std::uint16_t number) const {
  const auto& people = fixture.World().jockeys;
  for (std::size_t i = 0; i < people.size(); ++i) {
    if (people[i].number == number) return i;
  }
  throw std::out_of_range("no such fixture jockey");
}

std::uint32_t Le32(const dbwriter::DatabaseImage& image, const std::string& file,
                   std::size_t offset) {
  const auto& b = image.Bytes(file);
  // The lowest byte comes first: 01 02 00 00 reads as 513. Each byte is widened before its shift
  // so that the top one cannot reach an int's sign bit, and at() throws past the end.
  return std::uint32_t{b.at(offset)} | (std::uint32_t{b.at(offset + 1)} << 8) |
         (std::uint32_t{b.at(offset + 2)} << 16) | (std::uint32_t{b.at(offset + 3)} << 24);
}

std::uint16_t Le16(const dbwriter::DatabaseImage& image, const std::string& file,
                   std::size_t offset) {
  const auto& b = image.Bytes(file);
  return static_cast<std::uint16_t>(b.at(offset) | (b.at(offset + 1) << 8));
}

void PutLe32(dbwriter::DatabaseImage& image, const std::string& file, std::size_t offset,
             std::uint32_t value) {
  image.Patch(file, offset,
              {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
}

void PutLe16(dbwriter::DatabaseImage& image, const std::string& file, std::size_t offset,
             std::uint16_t value) {
  image.Patch(file, offset,
              {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
}

std::uint32_t Be32(const dbwriter::DatabaseImage& image, const std::string& file,
                   std::size_t offset) {
  const auto& b = image.Bytes(file);
  // The highest byte comes first: 00 00 02 01 reads as 513. The tests move the start keys of
  // CHART.IDX in this order.
  return (std::uint32_t{b.at(offset)} << 24) | (std::uint32_t{b.at(offset + 1)} << 16) |
         (std::uint32_t{b.at(offset + 2)} << 8) | std::uint32_t{b.at(offset + 3)};
}

void PutBe32(dbwriter::DatabaseImage& image, const std::string& file, std::size_t offset,
             std::uint32_t value) {
  image.Patch(file, offset,
              {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
               static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

std::size_t RecordSize(const std::string& file) {
  static const std::map<std::string, std::size_t> sizes = {
      {"CHART.MAP", 8},   {"CHART.IDX", 32},   {"HORSE.MAP", 4}, {"HORSE.IDX", 32},
      {"jockey.MAP", 2},  {"jockey.IDX", 32},  {"Jock.MAP", 4},  {"Jock.IDX", 4},
      {"trainer.MAP", 2}, {"trainer.IDX", 32}, {"Barn.MAP", 4},  {"Barn.IDX", 4}};
  // An unknown name throws; the names are case-sensitive.
  return sizes.at(file);
}

std::shared_ptr<MemoryDatabase> InMemory(const dbwriter::DatabaseImage& image,
                                         const std::string& folder) {
  auto database = std::make_shared<MemoryDatabase>(folder);
  // Only files still in the image are put in, so one erased by a test is missing from the database
  // as well.
  for (const auto& [name, bytes] : image.files) database->Put(name, bytes);
  return database;
}

// The day is fixed, which keeps sessions independent of the clock. With a null database the caller
// sets dataFolder instead.
fuzz::SessionOptions SessionOver(std::shared_ptr<const DatabaseSource> database,
                                 const std::string& resources) {
  fuzz::SessionOptions options;
  options.database = std::move(database);
  options.resourcesFolder = resources;
  options.today = DamageWorld::kToday;
  options.names = DamageWorld::kNames;
  options.namesFromFile = 1;
  return options;
}

}  // namespace hoofline::corruption
