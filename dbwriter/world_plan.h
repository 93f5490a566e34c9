#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dbwriter/world.h"

namespace hoofline::dbwriter {

// Everything the file builders need beyond the World itself, worked out (and checked) once:
// run orders, the career chains, the horse records' defaults, packed names and horse lists.

struct PersonPlan {
  std::vector<std::vector<std::uint8_t>> packedNames;  // 30 bytes each, by person index
  std::vector<std::uint32_t> order;                    // main run sorted, then added sorted
  std::uint16_t mainCount = 0, addedCount = 0;
  std::vector<std::vector<std::uint32_t>> lists;  // horse list, by person index
  std::uint32_t mapRecords = 1;                   // highest number + 1
};

struct WorldPlan {
  std::vector<std::uint32_t> raceOrder;   // CHART.MAP order: main run sorted, then added sorted
  std::vector<std::uint32_t> blockOrder;  // CHART.IDX order of the race blocks
  std::uint32_t chartMainCount = 0, chartAddedCount = 0;
  std::vector<std::uint64_t> starterOffset;     // index of each race's first starter in the flat
                                                // vectors below; one extra entry at the end
  std::vector<Key> previousRace;                // PreviousRace of every starter, flat
  std::vector<std::uint32_t> raceHeaderRecord;  // by race index
  std::uint64_t chartIdxRecords = 1;

  std::vector<std::array<std::uint8_t, 16>> horsePackedNames;  // by horse index
  std::vector<Key> horseLastRace;
  std::vector<std::uint16_t> horseTrainer, horseJockey;
  std::vector<std::uint32_t> horseOrder;  // HORSE.IDX order
  std::uint32_t horseMainCount = 0, horseAddedCount = 0;
  std::uint32_t horseMapRecords = 1;

  PersonPlan trainers, jockeys;
};

// Checks the world against every limit of the file formats and works out the plan. Raises
// WriterError with a message that names the offending race, horse or person.
WorldPlan PlanWorld(const World& world, const WriteOptions& options);

}  // namespace hoofline::dbwriter
