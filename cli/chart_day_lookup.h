#pragma once

#include <vector>

#include "viewer/database/race_key.h"

namespace hoofline {

struct StartupGlobals;

// The lines of the chart browser's day list (counted from 0) that show `day`: one, or two when
// the day's races lie in both runs of the chart index; none for a day without charts.
std::vector<int> DayLinesOf(const StartupGlobals& globals, DayNumber day);
// The track numbers raced on `day`, over all its lines, in track-number order.
std::vector<unsigned> TracksOnDay(const StartupGlobals& globals, DayNumber day);

}  // namespace hoofline
