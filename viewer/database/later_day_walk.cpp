/*
 * Runs the day walk at most once into rows the walk itself holds, and hands copies of them to the
 * globals.
 */
#include "viewer/database/later_day_walk.h"

#include <memory>
#include <utility>

#include "viewer/database/database_load.h"

namespace hoofline {

void LaterDayWalk::Run() {
  std::call_once(once_, [this] {
    days_.assign(1, 0);  // row 0 is never used
    tracks_.assign(1, {});
    WalkDayStretches(records_, count_, days_, tracks_);
  });
}

void LaterDayWalk::CopyInto(StartupGlobals& globals) {
  Run();
  globals.ChartDays = days_;
  globals.TrackPresence = tracks_;
  globals.ChartDayCount = static_cast<std::uint32_t>(days_.size() - 1);
}

void CompleteDayWalk(StartupGlobals& globals) {
  if (!globals.LaterDays) return;
  // Emptying the globals' pointer first makes a repeated call return at once, while the local
  // keeps the walk alive.
  const std::shared_ptr<LaterDayWalk> walk = std::move(globals.LaterDays);
  globals.LaterDays.reset();
  walk->CopyInto(globals);
}

}  // namespace hoofline
