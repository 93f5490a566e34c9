// The start-up load benchmark of today's tree, built into an older tree's hoofline_bench by
// bench/old_tree/build.sh, so that both trees time the same work: open and map the twelve files,
// walk CHART.MAP, read the middle records; the closing after each round is not timed.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/bench_data.h"

namespace hoofline::bench {
namespace {

void BM_StartupLoad(benchmark::State& state) {
  const LoadOptions options = BenchData::Get().Options();
  std::size_t rows = 0;
  for (auto _ : state) {
    Database db;
    StartupGlobals globals;
    LoadDatabase(db, globals, options);
    rows = globals.ChartDayCount;
    benchmark::DoNotOptimize(globals.TrackPresence.data());
    state.PauseTiming();
    db.CloseAll();
    state.ResumeTiming();
  }
  state.counters["day_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoofline::bench
