// The horse report and the chart report on the benchmark database, run as the viewer runs them.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/first_screen/private_memory.h"
#include "bench/proc_number.h"
#include "bench_data.h"
#include "pread_twin.h"
#include "viewer/database/horses.h"
#include "viewer/reports/chart_report.h"
#include "viewer/reports/horse_report.h"
#include "viewer/shell/glass.h"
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

// The same reports with one pread per record, checked first against the viewer's: the same
// starts found for every name, else the benchmark stops with an error.
void BM_HorseReportPread(benchmark::State& state) {
  LoadedDatabase loaded;
  const std::vector<std::string> names = RecentHorseNames(loaded);
  ReportRun run(loaded);
  PreadDatabase db;
  StartupGlobals globals;
  db.Load(BenchData::Get().Folder(), BenchData::Get().Today(), globals);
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

// Bytes this process has had read from the disk so far.
double DiskReadBytes() {
  return ProcFileNumber("/proc/self/io", "read_bytes:", 0);
}

// What the kernel counted for this process so far: page faults that had to wait for the disk,
// and voluntary context switches (one for every wait, for a read or a fault).
struct WaitCounts {
  double majorFaults = 0, waits = 0;
};
WaitCounts CurrentWaits() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return {static_cast<double>(usage.ru_majflt), static_cast<double>(usage.ru_nvcsw)};
}

// The disk reads and waits of the timed parts of a cold benchmark, summed over its runs and
// given as counters per run.
class ColdCounts {
 public:
  void Start() {
    readBefore_ = DiskReadBytes();
    waitsBefore_ = CurrentWaits();
  }
  void Stop() {
    const WaitCounts waitsAfter = CurrentWaits();
    waited_.majorFaults += waitsAfter.majorFaults - waitsBefore_.majorFaults;
    waited_.waits += waitsAfter.waits - waitsBefore_.waits;
    readBytes_ += DiskReadBytes() - readBefore_;
  }
  void SetCounters(benchmark::State& state, std::size_t runs) const {
    const auto perRun = static_cast<double>(std::max<std::size_t>(runs, 1));
    state.counters["read_kB"] = readBytes_ / 1024 / perRun;
    state.counters["major_faults"] = waited_.majorFaults / perRun;
    state.counters["waits"] = waited_.waits / perRun;
  }

 private:
  double readBefore_ = 0, readBytes_ = 0;
  WaitCounts waitsBefore_, waited_;
};

// Names for the cold runs, taken with the database loaded once and closed again: nothing of it
// stays mapped while the files are evicted.
std::vector<std::string> ColdNames() {
  LoadedDatabase loaded;
  return RecentHorseNames(loaded, 64);
}

// The first report after a cold start: the twelve files evicted from the page cache and the
// start-up load run (neither timed; the load's walk brings CHART.MAP back), then one horse
// report, timed, which reads what it needs of the other files from the disk.
void BM_ColdFirstReport(benchmark::State& state) {
  const std::vector<std::string> names = ColdNames();
  std::size_t i = 0;
  ColdCounts counts;
  for (auto _ : state) {
    state.PauseTiming();
    EvictDatabaseFiles();
    {
      LoadedDatabase loaded;
      ReportRun run(loaded);
      counts.Start();
      state.ResumeTiming();
      HorseReport(run.horseContext, names[i++ % names.size()]);
      benchmark::DoNotOptimize(run.screen);
      state.PauseTiming();
      counts.Stop();
    }
    state.ResumeTiming();
  }
  counts.SetCounters(state, i);
}
BENCHMARK(BM_ColdFirstReport)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ColdFirstReportPread(benchmark::State& state) {
  const std::vector<std::string> names = ColdNames();
  std::size_t i = 0;
  ColdCounts counts;
  PreadReport twin;
  for (auto _ : state) {
    state.PauseTiming();
    EvictDatabaseFiles();
    PreadDatabase db;
    StartupGlobals globals;
    db.Load(BenchData::Get().Folder(), BenchData::Get().Today(), globals);
    counts.Start();
    state.ResumeTiming();
    db.HorseReport(names[i++ % names.size()], globals, twin);
    benchmark::DoNotOptimize(twin);
    state.PauseTiming();
    counts.Stop();
    db.Close();
    state.ResumeTiming();
  }
  counts.SetCounters(state, i);
}
BENCHMARK(BM_ColdFirstReportPread)->Iterations(20)->Unit(benchmark::kMillisecond);

// What GLASS holds after 1 and after 1,000 horse reports appended as the name field's Enter
// appends them: the packed lines' storage and the process's private memory between the two.
void BM_GlassAfterReports(benchmark::State& state) {
  LoadedDatabase loaded;
  const std::vector<std::string> names = RecentHorseNames(loaded);
  ReportRun run(loaded);
  double storedAfterOne = 0, storedAfterAll = 0, privateGrowth = 0;
  for (auto _ : state) {
    GlassModel glass;
    HorseReport(run.horseContext, names[0]);
    glass.AppendScreen(run.screen);
    storedAfterOne = static_cast<double>(glass.lines.StoredBytes());
    const long before = PrivateDirtyKb();
    for (std::size_t i = 1; i < 1000; ++i) {
      HorseReport(run.horseContext, names[i % names.size()]);
      glass.AppendScreen(run.screen);
    }
    privateGrowth = static_cast<double>(PrivateDirtyKb() - before);
    storedAfterAll = static_cast<double>(glass.lines.StoredBytes());
    benchmark::DoNotOptimize(glass.lines.size());
  }
  state.counters["stored_kB_after_1"] = storedAfterOne / 1024;
  state.counters["stored_kB_after_1000"] = storedAfterAll / 1024;
  state.counters["private_kB_growth"] = privateGrowth;
}
BENCHMARK(BM_GlassAfterReports)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoofline::bench
