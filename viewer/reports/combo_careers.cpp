#include "viewer/reports/combo_careers.h"

#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/combinations.h"

namespace hoofline {

namespace {

// The header of the race a start belongs to: the key with entry index 0, whatever its day.
void ReadLastRace(Charts& charts, RaceKey lastRace, ComboFacts& facts) {
  if (lastRace == kNoRace) return;
  const ChartFound found = charts.ChartFind(KeyOfRaceHeader(lastRace));
  if (!found.Found()) return;
  const ChartRecord& header = found.chart;
  facts.lastFound = true;
  facts.turf = (header.SurfaceCondition() & 1) != 0;
  facts.distance = header.Distance();
  facts.track = static_cast<std::uint8_t>(SplitRaceWord(KeyRaceWord(lastRace)).track);
}

}  // namespace

void WalkComboCareers(Database& db, Combinations& built, DayNumber firstChartDay) {
  ComboTables& tables = built.tables;
  built.careers.clear();
  // In a sound list every start walked is a starter record of its own, so all the careers
  // together hold fewer starts than CHART.IDX has records. A damaged list (one looping horse
  // listed thousands of times) stops there instead of walking a thousand starts per line.
  const std::uint64_t startBudget = db.charts.IdxFile().RecordCount();
  for (int slot = 1; slot <= tables.Count(); ++slot) {
    ComboFacts& facts = tables.Facts[slot];
    facts.firstStart = static_cast<std::uint32_t>(built.careers.size());
    facts.startCount = 0;
    facts.wins = 0;
    const RaceKey lastRace = tables.ComboRace[slot];
    ReadLastRace(db.charts, lastRace, facts);
    RaceKey key = lastRace;
    for (std::uint32_t n = 0; n < kCareerLimit && built.careers.size() < startBudget; ++n) {
      if (key == kNoRace || KeyDay(key) < firstChartDay) break;
      const ChartFound found = db.charts.ChartFind(key);
      if (!found.Found()) break;
      const ChartRecord& starter = found.chart;
      const CareerStart start{starter.Trainer(), starter.Jockey(), starter.FinishPlace()};
      built.careers.push_back(start);
      ++facts.startCount;
      if (start.finish == 1) ++facts.wins;
      key = starter.PreviousRace();
    }
  }
}

}  // namespace hoofline
