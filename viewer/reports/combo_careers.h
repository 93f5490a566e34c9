#pragma once

#include <cstdint>
#include <vector>

#include "viewer/database/race_key.h"

namespace hoofline {

struct Combinations;
struct Database;

// One start of a listed horse's career: the people the start names and its finish.
struct CareerStart {
  std::uint16_t trainer = 0;  // StarterRecord.Trainer as stored
  std::uint16_t jockey = 0;   // StarterRecord.Jockey as stored
  std::uint8_t finish = 0;    // Finish bits 0-4
};

// What the combination window's filters and statistics read of one listed horse.
struct ComboFacts {
  std::uint8_t age = 0;          // the 8-bit age of columns 1-2
  bool ageMark = false;          // AgeMark: "+" when set, "^" when clear
  bool lastFound = false;        // the race of LastRace has a chart
  bool turf = false;             // that race's SurfaceCondition bit 0
  std::uint16_t distance = 0;    // that race's Distance in yards
  std::uint8_t track = 0;        // the TrackNumber of LastRace
  std::uint32_t firstStart = 0;  // the career: starts firstStart.. of the careers' table
  std::uint32_t startCount = 0;
  std::uint32_t wins = 0;  // starts of the career with Finish 1
};

inline constexpr std::uint32_t kCareerLimit = 1000;
inline constexpr std::uint16_t kRouteYards = 1760;

// Walks every listed horse's career once: from LastRace back through PreviousRace, stopping at
// no race, a day before `firstChartDay`, a key without a chart, or after 1,000 starts; all the
// careers together stop at as many starts as CHART.IDX has records. Fills the lastFound ..
// wins facts of every item and the careers' table of `built`. A listed horse without a record
// keeps an empty career. Store errors (DatabaseError) pass through.
void WalkComboCareers(Database& db, Combinations& built, DayNumber firstChartDay);

}  // namespace hoofline
