// The horse report and the chart report on the benchmark database, run as the viewer runs them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_data.h"
#include "viewer/database/horses.h"
#include "viewer/reports/chart_report.h"
#include "viewer/reports/horse_report.h"
#include "viewer/windows/horse_history.h"

namespace hoofline::bench {
namespace {

constexpr std::size_t kNames = 1024;
constexpr DayNumber kRecentDays = 60;

// Names, as typed, of horses whose newest start is in the last two months of racing and can
// be found in CHART.IDX: the horses one looks up.
std::vector<std::string> RecentHorseNames(LoadedDatabase& loaded) {
  Horses& horses = loaded.db.horses;
  const DayNumber since = static_cast<DayNumber>(loaded.globals.LastChartDay - kRecentDays);
  std::vector<std::string> names;
  const std::int64_t total = std::int64_t{horses.MainCount()} + horses.AddedCount();
  for (std::int64_t n = 1; n <= total; ++n) {
    const HorseRecord horse = horses.HorseRead(n);
    ChartRecord starter;
    if (horse.LastRace() == kNoRace || KeyDay(horse.LastRace()) < since ||
        loaded.db.charts.ChartFind(horse.LastRace(), starter) < 1) {
      continue;
    }
    std::string name = UnpackName(horse.PackedName(), 16, 24, 24);
    name.erase(name.find_last_not_of(' ') + 1);
    HorseRecord found;
    if (horses.HorseFind(name, found) > 0) names.push_back(name);
  }
  std::shuffle(names.begin(), names.end(), std::mt19937(17));
  if (names.size() > kNames) names.resize(kNames);
  if (names.empty()) throw std::runtime_error("the database has no horse with a recent start");
  return names;
}

// What ViewerCore keeps for the reports, with its hooks: the history list records each name
// shown; the picker (never needed for these names) is cancelled.
struct ReportRun {
  explicit ReportRun(LoadedDatabase& loaded)
      : horseContext(
            loaded.db, loaded.globals, screen, report, nav, 0,
            [](std::int32_t, std::string&) { return 2; },
            [this](const std::string& shown) { history.RecordHistoryName(shown); }) {}

  ScreenLines screen;
  ReportState report;
  NavigationState nav;
  HorseHistory history;
  HorseReportContext horseContext;
};

void BM_HorseReport(benchmark::State& state) {
  LoadedDatabase loaded;
  const std::vector<std::string> names = RecentHorseNames(loaded);
  ReportRun run(loaded);
  std::size_t i = 0, starts = 0;
  for (auto _ : state) {
    HorseReport(run.horseContext, names[i++ % names.size()]);
    starts += run.report.RaceCount;
    benchmark::DoNotOptimize(run.screen);
  }
  state.counters["names"] = static_cast<double>(names.size());
  state.counters["starts_listed"] =
      static_cast<double>(starts) / static_cast<double>(std::max<std::size_t>(i, 1));
}
BENCHMARK(BM_HorseReport)->Unit(benchmark::kMicrosecond);

// The chart of one listed start (Enter on a horse screen, or the arrow keys): every start of
// every name's report in turn.
void BM_ChartReport(benchmark::State& state) {
  LoadedDatabase loaded;
  const std::vector<std::string> names = RecentHorseNames(loaded);
  ReportRun run(loaded);
  std::vector<ReportState> reports;
  for (const std::string& name : names) {
    HorseReport(run.horseContext, name);
    if (run.report.RaceCount > 0) reports.push_back(run.report);
  }
  std::size_t i = 0, slot = 0, drawn = 0, iterations = 0;
  for (auto _ : state) {
    ReportState& report = reports[i];
    report.SelectedRace = static_cast<std::uint16_t>(slot);  // the chart steps on to slot + 1
    ChartReportContext context{loaded.db, loaded.globals, run.screen, report, run.nav};
    drawn += ChartReport(context);
    ++iterations;
    if (++slot == report.RaceCount) {
      slot = 0;
      i = (i + 1) % reports.size();
    }
  }
  state.counters["drawn_share"] =
      static_cast<double>(drawn) / static_cast<double>(std::max<std::size_t>(iterations, 1));
}
BENCHMARK(BM_ChartReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hoofline::bench
