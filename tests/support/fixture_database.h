#pragma once

// Small race databases for tests, written with the database writer.
//
//   hoofline::fixture::TempDir dir;
//   hoofline::fixture::FixtureDatabase db;
//   const auto trainer = db.AddTrainer("TRAINER ONE");
//   const auto jockey = db.AddJockey("JOCKEY ONE");
//   const auto horse = db.AddHorse("SAMPLE HORSE", {.foaledYear = 2020, .trainer = trainer,
//                                                   .jockey = jockey},
//                                  {{.day = Day(2024, 1, 5), .race = 5, .finish = 1},
//                                   {.day = Day(2023, 12, 8), .race = 7, .finish = 4}});
//   db.Write(dir.Path());   // the twelve files, ready for LoadDatabase
//
// Each start of the quick form is a race of its own (or joins the race with the same day, track
// and race number that an earlier start created): the fixture fills the other places with
// rival horses named "RIVAL AA", "RIVAL AB", ... (records without a trainer or jockey, numbered
// after every other horse, added only in the built files). Careers (PreviousRace, LastRace) and the
// horse records' trainer and jockey follow from the races unless set. For anything else, edit
// World() directly or damage the built bytes (Build(), then DatabaseImage::Patch/Resize, then
// dbwriter::WriteDatabaseFiles).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dbwriter/database_image.h"
#include "dbwriter/race_fields.h"
#include "dbwriter/world.h"

namespace hoofline::fixture {

// The day number of a calendar date (day 0 is 28 November 1973); throws for a bad date.
std::uint16_t Day(int year, unsigned month, unsigned day);

// One start in the quick form of AddHorse.
struct Start {
  std::uint16_t day = 0;
  unsigned track = 2;  // 2 is Aqu
  unsigned race = 1;
  unsigned finish = 1;  // the horse's place; 1 = won
  // Loser: its margin behind the winner in quarter lengths. Winner: the runner-up's margin
  // (what the winner won by).
  std::uint8_t margin = 4;
  std::uint8_t figureA = 120, figureB = 120, figureC = 120, figureD = 120;
  // Race fields, used when this start creates the race.
  unsigned fieldSize = 8;  // grown when the finish is further back
  std::uint16_t distance = 1320;
  std::uint8_t surfaceCondition = 0;  // dirt, fast
  std::uint8_t variant = 120;
  std::uint16_t winningTime = 7100;
  std::uint8_t baseFigure = 120;
  dbwriter::RaceClassBlock raceClass = dbwriter::ClaimingClass(25);
  bool added = false;  // the race goes to CHART.MAP's added run
  // 0: the horse's trainer / jockey from HorseOptions.
  std::uint16_t trainer = 0;
  std::uint16_t jockey = 0;
};

struct HorseOptions {
  int foaledYear = 2020;  // stored as the year - 1980
  bool ageMark = false;
  std::uint16_t trainer = 0;  // for its starts (and so its record)
  std::uint16_t jockey = 0;
  bool added = false;                                  // HORSE.IDX added run
  std::optional<std::uint32_t> number = std::nullopt;  // default: the next free number
};

class FixtureDatabase {
 public:
  // People get the next free number (1, 2, ...) unless one is given; returns it.
  std::uint16_t AddTrainer(const std::string& name, bool added = false,
                           std::optional<std::uint16_t> number = std::nullopt);
  std::uint16_t AddJockey(const std::string& name, bool added = false,
                          std::optional<std::uint16_t> number = std::nullopt);

  // A horse record and its starts; returns the horse number.
  std::uint32_t AddHorse(const std::string& name, const HorseOptions& options = {},
                         const std::vector<Start>& starts = {});
  // A horse record without starts, or one whose starts are added with AddRace.
  dbwriter::Horse& AddHorseRecord(const std::string& name, const HorseOptions& options = {});

  // A race given in full; returns its index in World().races.
  std::size_t AddRace(const dbwriter::Race& race);
  // The race with this day, track and race number (created by a quick start or AddRace), or
  // nullptr.
  dbwriter::Race* FindRace(std::uint16_t day, unsigned track, unsigned race);

  dbwriter::World& World() { return world_; }
  const dbwriter::World& World() const { return world_; }

  dbwriter::DatabaseImage Build(const dbwriter::WriteOptions& options = {}) const;
  // Writes the twelve files into `folder` and returns it.
  std::string Write(const std::string& folder, const dbwriter::WriteOptions& options = {}) const;

 private:
  struct RivalSlot {
    std::size_t race;
    std::size_t starter;
  };
  void PlaceStart(std::uint32_t horse, const HorseOptions& options, const Start& start);
  dbwriter::World WorldWithRivals() const;

  dbwriter::World world_;
  std::uint32_t nextHorse_ = 1;
  std::uint16_t nextTrainer_ = 1;
  std::uint16_t nextJockey_ = 1;
  std::vector<RivalSlot> rivalSlots_;  // places still held by rivals, filled in at Build
};

}  // namespace hoofline::fixture
