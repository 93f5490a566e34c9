#pragma once

// The small database the corruption tests damage: seven horses on five races (a card of three
// at Aqueduct, two older races and a race in CHART.MAP's added run at track 70), three trainers
// and three jockeys, a horse and a jockey in the added runs. No rival fills a place, so every
// record belongs to a named horse and the highest horse number (ZULU, 900) is HORSE.MAP's last
// record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dbwriter/database_image.h"
#include "fuzz/viewer_session.h"
#include "tests/support/fixture_database.h"
#include "viewer/database/database_source.h"

namespace hoofline::corruption {

struct DamageWorld {
  static const std::uint16_t kOldestDay, kMiddleDay, kCardDay, kAddedDay, kToday;
  // The lookups the session types, every horse of the world.
  static const std::vector<std::string> kNames;

  DamageWorld();

  fixture::FixtureDatabase fixture;
  std::uint16_t t1 = 0, t2 = 0, t3 = 0;  // TRAINER ONE, TWO, THREE
  std::uint16_t j1 = 0, j2 = 0, j3 = 0;  // JOCKEY ONE, TWO, THREE (added run)
  std::uint32_t alpha = 0, bravo = 0, charlie = 0, delta = 0, echo = 0, yankee = 0, zulu = 0;

  // Index in fixture.World().races of the race with this day and number (Aqu, or track 70 for
  // the added day).
  std::size_t RaceIndex(std::uint16_t day, unsigned race) const;
  std::size_t HorseIndex(std::uint32_t number) const;
  std::size_t TrainerIndex(std::uint16_t number) const;
  std::size_t JockeyIndex(std::uint16_t number) const;
};

// Little-endian and big-endian numbers inside an image's files.
std::uint32_t Le32(const dbwriter::DatabaseImage& image, const std::string& file,
                   std::size_t offset);
std::uint16_t Le16(const dbwriter::DatabaseImage& image, const std::string& file,
                   std::size_t offset);
void PutLe32(dbwriter::DatabaseImage& image, const std::string& file, std::size_t offset,
             std::uint32_t value);
void PutLe16(dbwriter::DatabaseImage& image, const std::string& file, std::size_t offset,
             std::uint16_t value);
std::uint32_t Be32(const dbwriter::DatabaseImage& image, const std::string& file,
                   std::size_t offset);
void PutBe32(dbwriter::DatabaseImage& image, const std::string& file, std::size_t offset,
             std::uint32_t value);

// The record size of each of the twelve files.
std::size_t RecordSize(const std::string& file);

// The image's files held in memory; the messages about them name `folder`.
std::shared_ptr<MemoryDatabase> InMemory(const dbwriter::DatabaseImage& image,
                                         const std::string& folder);

// The session every corruption row runs: the world's names, then a last lookup of `finalName`.
fuzz::SessionOptions SessionOver(std::shared_ptr<const DatabaseSource> database,
                                 const std::string& resources = "");

}  // namespace hoofline::corruption
