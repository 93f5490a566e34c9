#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "viewer/database/chart_day_walk.h"
#include "viewer/database/race_key.h"

namespace hoofline {

struct StartupGlobals;

// The walk of CHART.MAP's day stretches (ChartDays, TrackPresence, ChartDayCount) that a load
// leaves for later when asked to (LoadOptions::walkDaysLater): the viewer's start runs it on its
// load thread after the first screen's data is handed over, and whatever reads the tables first
// takes them over with CompleteDayWalk. The walk runs once, on whichever thread gets to it first;
// the other waits for it. The walk raises no error (the load has checked CHART.MAP already), and
// the records walked must stay mapped until it has run: the database is closed or replaced only
// after CompleteDayWalk.
class LaterDayWalk {
 public:
  LaterDayWalk(const std::uint8_t* records, std::uint64_t count)
      : records_(records), count_(count) {}

  // Walks, unless it has been done; returns once it is done.
  void Run();
  // Runs, then copies the rows into `globals` (a copy of the globals may share the walk).
  void CopyInto(StartupGlobals& globals);

 private:
  const std::uint8_t* records_;
  std::uint64_t count_;
  std::once_flag once_;
  std::vector<DayNumber> days_;
  std::vector<TrackFlags> tracks_;
};

// Fills the day tables of `globals` if a load left their walk for later (waiting for it when it
// runs on another thread); does nothing otherwise. Call before the tables are read and before the
// database is closed or replaced.
void CompleteDayWalk(StartupGlobals& globals);

}  // namespace hoofline
