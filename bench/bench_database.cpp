// Start-up load and search benchmarks on a large database: by default a generated one of
// 1.5 million races in a temporary folder; HOOFLINE_BENCH_DATA=DIR uses an existing database.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_world.h"
#include "viewer/database/database_load.h"
#include "viewer/database/horses.h"
#include "viewer/database/utilities.h"

namespace hoofline::bench {
namespace {

class BenchData {
 public:
  static BenchData& Get() {
    static BenchData data;
    return data;
  }
  const std::string& Folder() const { return folder_; }

  ~BenchData() {
    if (!generated_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(generated_, ignored);
    }
  }

 private:
  BenchData() {
    if (const char* given = std::getenv("HOOFLINE_BENCH_DATA"); given != nullptr && *given) {
      folder_ = given;
      if (folder_.back() != '/') folder_ += '/';
      return;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hoofline-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    generated_ = pattern;
    folder_ = pattern + "/";
    WriteBenchWorld(folder_, BenchWorldSize{});
  }
  std::string folder_;
  std::string generated_;
};

LoadOptions Options() {
  LoadOptions options;
  options.dataRoot = BenchData::Get().Folder();
  options.today = 16443;
  return options;
}

// The whole start-up load: open and map the twelve files, walk CHART.MAP, read the middle
// records; closed again after each round.
void BM_LoadDatabase(benchmark::State& state) {
  const LoadOptions options = Options();
  std::size_t rows = 0;
  for (auto _ : state) {
    Database db;
    StartupGlobals globals;
    LoadDatabase(db, globals, options);
    rows = globals.ChartDayCount;
    benchmark::DoNotOptimize(globals.TrackPresence.data());
    db.CloseAll();
  }
  state.counters["day_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

// Keys of races picked at random from CHART.MAP, as a starter's key (EntryIndex 1).
std::vector<RaceKey> RandomKeys(const Charts& charts, std::size_t count, bool acceptedOnly) {
  std::mt19937 random(7);
  const auto total = static_cast<std::uint32_t>(charts.MainCount() + charts.AddedCount());
  std::vector<RaceKey> keys;
  while (keys.size() < count) {
    const ChartMapRecord record = charts.ChartMapRead(1 + random() % total);
    if (acceptedOnly && record.RaceRecord + 1 >= Charts::kRecordLimit) continue;
    keys.push_back(record.Key | 1);
  }
  return keys;
}

void ChartFindOver(benchmark::State& state, bool acceptedOnly) {
  Database db;
  StartupGlobals globals;
  LoadDatabase(db, globals, Options());
  const std::vector<RaceKey> keys = RandomKeys(db.charts, 4096, acceptedOnly);
  ChartRecord buffer;
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const std::int32_t result = db.charts.ChartFind(keys[i++ & 4095], buffer);
    found += result > 0;
    benchmark::DoNotOptimize(result);
  }
  state.counters["found_share"] =
      static_cast<double>(found) / static_cast<double>(std::max<std::size_t>(i, 1));
}

// Races whose CHART.IDX record number is below 0x400000: found, record read.
void BM_ChartFind(benchmark::State& state) {
  ChartFindOver(state, true);
}
BENCHMARK(BM_ChartFind)->Unit(benchmark::kNanosecond);

// Races from the whole map; those whose record number reaches 0x400000 are reported as absent.
void BM_ChartFindWholeMap(benchmark::State& state) {
  ChartFindOver(state, false);
}
BENCHMARK(BM_ChartFindWholeMap)->Unit(benchmark::kNanosecond);

// A key that is in neither run: both passes run to the end.
void BM_ChartFindMiss(benchmark::State& state) {
  Database db;
  StartupGlobals globals;
  LoadDatabase(db, globals, Options());
  ChartRecord buffer;
  const RaceKey missing = MakeRaceKey(globals.LastChartDay, 0xFE00) | 1;
  for (auto _ : state) benchmark::DoNotOptimize(db.charts.ChartFind(missing, buffer));
}
BENCHMARK(BM_ChartFindMiss)->Unit(benchmark::kNanosecond);

// Names as the horse report passes them: upper case, padded to 24 characters.
void BM_HorseFind(benchmark::State& state) {
  Database db;
  StartupGlobals globals;
  LoadDatabase(db, globals, Options());
  std::mt19937 random(11);
  const auto total = static_cast<std::uint32_t>(db.horses.MainCount() + db.horses.AddedCount());
  std::vector<std::string> names;
  for (int k = 0; k < 4096; ++k) {
    const HorseRecord horse = db.horses.HorseRead(1 + random() % total);
    names.push_back(UnpackName(horse.PackedName(), 16, 24, 24));
  }
  HorseRecord buffer;
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const std::int32_t result = db.horses.HorseFind(names[i++ & 4095], buffer);
    found += result > 0;
    benchmark::DoNotOptimize(result);
  }
  state.counters["found_share"] =
      static_cast<double>(found) / static_cast<double>(std::max<std::size_t>(i, 1));
}
BENCHMARK(BM_HorseFind)->Unit(benchmark::kNanosecond);

// A jockey name prefix search, with the neighbour checks.
void BM_JockeyFind(benchmark::State& state) {
  Database db;
  StartupGlobals globals;
  LoadDatabase(db, globals, Options());
  std::mt19937 random(13);
  std::vector<std::string> names;
  for (int k = 0; k < 1024; ++k) {
    PersonRecord person;
    db.jockeys.JockeyRead(1 + random() % db.jockeys.MainCount(), person);
    names.push_back(person.Name.substr(0, 10));
  }
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(db.jockeys.JockeyFind(names[i++ & 1023]));
}
BENCHMARK(BM_JockeyFind)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace hoofline::bench

BENCHMARK_MAIN();
