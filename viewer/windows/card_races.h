#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/database/race_key.h"

namespace hoofline {

struct Database;

// One race of a day's card at one track, as the chart browser's race column lists it.
struct CardRace {
  RaceKey key = kNoRace;    // the race header's key (EntryIndex 0)
  std::int32_t record = 0;  // its CHART.IDX record number
  std::string line;         // the race column's text
};

// The RaceWord of a track number and race number with EntryIndex `entry`: the track rotated
// left by one place in bits 15..9, the race in bits 8..5.
std::uint16_t CardRaceWord(unsigned track, unsigned race, unsigned entry = 0);

// The races of `day` at track `track`, in race-number order: ChartFind of (day, track, race n,
// entry 0) for every race number the RaceWord holds (1 to 15), so both runs of CHART.MAP count.
// Each line: race number (2), blank, furlongs and "f" (5), blank, surface mark (1), blank, class
// text (4), blank, starters (2), two blanks, the winner's name (at most 24, blanks dropped; empty
// without a horse record). Store errors (DatabaseError) pass through.
std::vector<CardRace> CardRaces(Database& db, DayNumber day, unsigned track);

// The track number of a track code (case and surrounding blanks ignored), preferring a track
// among `preferred` when several share the code; nullopt for an unknown code.
std::optional<unsigned> TrackNumberOfCode(const std::string& code,
                                          const std::vector<unsigned>& preferred = {});

}  // namespace hoofline
