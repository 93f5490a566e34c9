#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "viewer/database/race_key.h"

namespace hoofline {

// One bit per TrackNumber (0..127): set when the day's stretch holds a race at that track.
using TrackFlags = std::bitset<128>;

// Walks `count` 8-byte CHART.MAP records at `records` from the last to the first and appends one
// row to `days` and `tracks` for every stretch of consecutive records on the same day: the day,
// and the tracks of its races. The first record walked always opens a row (day 0 too); a day met
// again after another gets a row of its own. The records' pages are mapped first, 16 at a time.
void WalkDayStretches(const std::uint8_t* records, std::uint64_t count,
                      std::vector<DayNumber>& days, std::vector<TrackFlags>& tracks);

}  // namespace hoofline
