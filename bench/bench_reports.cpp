// The horse report and the chart report on the benchmark database, run as the viewer runs them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_data.h"
#include "pread_twin.h"
#include "viewer/database/horses.h"
#include "viewer/reports/chart_report.h"
#include "viewer/reports/horse_report.h"
#include "viewer/windows/horse_history.h"

namespace hoofline::bench {
namespace {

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

DayNumber BenchToday() {
  const LoadOptions options = BenchData::Get().Options();
  return options.today ? *options.today : LocalToday();
}

// The same reports with one pread per record, checked first against the viewer's: the same
// starts found for every name, else the benchmark stops with an error.
void BM_HorseReportPread(benchmark::State& state) {
  LoadedDatabase loaded;
  const std::vector<std::string> names = RecentHorseNames(loaded);
  ReportRun run(loaded);
  PreadDatabase db;
  StartupGlobals globals;
  db.Load(BenchData::Get().Folder(), BenchToday(), globals);
  PreadReport twin;
  for (const std::string& name : names) {
    HorseReport(run.horseContext, name);
    if (!db.HorseReport(name, globals, twin) || twin.RaceCount != run.report.RaceCount ||
        twin.RaceEntries != run.report.RaceEntries) {
      state.SkipWithError(("the pread reader differs on " + name).c_str());
      return;
    }
  }
  std::size_t i = 0, starts = 0;
  for (auto _ : state) {
    db.HorseReport(names[i++ % names.size()], globals, twin);
    starts += twin.RaceCount;
    benchmark::DoNotOptimize(twin);
  }
  db.Close();
  state.counters["starts_listed"] =
      static_cast<double>(starts) / static_cast<double>(std::max<std::size_t>(i, 1));
}
BENCHMARK(BM_HorseReportPread)->Unit(benchmark::kMicrosecond);

// Names for the cold runs, taken with the database loaded once and closed again: nothing of it
// stays mapped while the files are evicted.
std::vector<std::string> ColdNames() {
  LoadedDatabase loaded;
  return RecentHorseNames(loaded, 64);
}

// A cold start and first report: the twelve files evicted from the page cache, then the
// start-up load and one horse report; closed again after each round.
void BM_ColdFirstReport(benchmark::State& state) {
  const std::vector<std::string> names = ColdNames();
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EvictDatabaseFiles();
    state.ResumeTiming();
    LoadedDatabase loaded;
    ReportRun run(loaded);
    HorseReport(run.horseContext, names[i++ % names.size()]);
    benchmark::DoNotOptimize(run.screen);
  }
}
BENCHMARK(BM_ColdFirstReport)->Unit(benchmark::kMillisecond);

void BM_ColdFirstReportPread(benchmark::State& state) {
  const std::vector<std::string> names = ColdNames();
  std::size_t i = 0;
  PreadReport twin;
  for (auto _ : state) {
    state.PauseTiming();
    EvictDatabaseFiles();
    state.ResumeTiming();
    PreadDatabase db;
    StartupGlobals globals;
    db.Load(BenchData::Get().Folder(), BenchToday(), globals);
    db.HorseReport(names[i++ % names.size()], globals, twin);
    benchmark::DoNotOptimize(twin);
    db.Close();
  }
}
BENCHMARK(BM_ColdFirstReportPread)->Unit(benchmark::kMillisecond);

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
