#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dbwriter/race_fields.h"
#include "dbwriter/race_word.h"

namespace hoofline::dbwriter {

// The in-memory description of a race database that the writer turns into the twelve files.
// Numbers are the numbers the files hold; names use only the packed alphabet (blank ' - . @
// A..Z and character 127), upper case.

struct Horse {
  std::string name;          // at most 24 characters
  std::uint32_t number = 0;  // 1 .. 0x7FFFF
  unsigned foaled = 0;       // foaling year - 1980, 0..127
  bool ageMark = false;      // bit 7 of the Foaled byte
  // The horse record's trainer and jockey; by default those of its newest start (0 without one).
  std::optional<std::uint16_t> trainer;
  std::optional<std::uint16_t> jockey;
  // LastRace; by default the starter key of its newest start (kNoRaceKey without one).
  std::optional<Key> lastRace;
  bool added = false;  // goes to the added run of HORSE.IDX
};

// A jockey or a trainer.
struct Person {
  std::string name;          // at most 48 characters (readers decode the first 32)
  std::uint16_t number = 0;  // 1..0x3FFF for jockeys, 1..0x7FFF for trainers
  // Bits outside the number mask, stored with the number in the IDX record (readers mask them).
  std::uint16_t storedFlags = 0;
  // The Jock/Barn horse list. By default: every horse whose horse record names this person, in
  // the order of World::horses (see WriteOptions::listsSinceDay).
  std::optional<std::vector<std::uint32_t>> horses;
  bool added = false;  // goes to the added run of jockey.IDX / trainer.IDX
};

struct Starter {
  std::uint32_t horse = 0;    // below 0x80000; need not have a horse record
  std::uint16_t trainer = 0;  // 0..0x7FFF
  std::uint16_t jockey = 0;   // 0..0x3FFF
  std::uint8_t finish = 0;    // bits 0..4: 1..30, 0 or 31 none
  std::uint8_t margin = 0;    // quarter lengths behind the winner, above 240 none
  std::uint8_t figureA = 120, figureB = 120, figureC = 120, figureD = 120;  // bias 120
  // PreviousRace; by default the starter key of the horse's start before this one.
  std::optional<Key> previousRace;
};

struct Race {
  std::uint16_t day = 0;          // DayNumber, below 0xFFFF
  unsigned track = 0;             // 0..127
  unsigned number = 1;            // race number 1..15
  std::uint16_t distance = 1320;  // yards
  std::uint8_t surfaceCondition = 0;
  std::uint8_t variant = 120;     // bias 120
  std::uint16_t winningTime = 0;  // hundredths of a second
  std::uint8_t baseFigure = 120;  // bias 120, above 240 none
  RaceClassBlock raceClass{};
  std::vector<Starter> starters;  // in finishing order, at most 29
  bool added = false;             // goes to the added run of CHART.MAP

  Key HeaderKey() const { return MakeKey(day, track, number, 0); }
};

struct World {
  std::vector<Horse> horses;
  std::vector<Person> trainers;
  std::vector<Person> jockeys;
  std::vector<Race> races;
};

struct WriteOptions {
  // Derived horse lists hold only horses whose newest start is on this day or later (0: all
  // horses, those without starts too). Keeps a big world's lists within the 65536 records that
  // Jock.IDX and Barn.IDX can address.
  std::uint16_t listsSinceDay = 0;
  // ChartFind turns CHART.IDX record numbers of 0x400000 and more into "no race". By default
  // such a CHART.IDX is refused; set this to write it all the same.
  bool allowChartRecordsBeyondFindReach = false;
  // CHART.IDX holds the race blocks newest first instead of in CHART.MAP order, so that in a
  // CHART.IDX too big for ChartFind the recent races are the ones within its reach.
  bool newestRacesFirst = false;
};

}  // namespace hoofline::dbwriter
