// Start-up load and search benchmarks on the benchmark database (see bench_data.h).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench_data.h"
#include "pread_twin.h"
#include "viewer/database/chart_day_walk.h"
#include "viewer/database/horses.h"
#include "viewer/database/utilities.h"

namespace hoofline::bench {
namespace {

double Share(std::size_t part, std::size_t whole) {
  return static_cast<double>(part) / static_cast<double>(std::max<std::size_t>(whole, 1));
}

// The whole start-up load: open and map the twelve files, walk CHART.MAP, read the middle
// records. Closed again after each round, untimed: the viewer never closes at start (unmapping
// the walked pages costs about a fifth as much again).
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

// The same load with one pread per record: the twelve files opened, CHART.MAP walked record by
// record, the middle records read; closed again after each round, untimed.
void BM_StartupLoadPread(benchmark::State& state) {
  const DayNumber today = BenchData::Get().Today();
  std::size_t rows = 0;
  for (auto _ : state) {
    PreadDatabase db;
    StartupGlobals globals;
    db.Load(BenchData::Get().Folder(), today, globals);
    rows = globals.ChartDayCount;
    benchmark::DoNotOptimize(globals.TrackPresence.data());
    state.PauseTiming();
    db.Close();
    state.ResumeTiming();
  }
  state.counters["day_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_StartupLoadPread)->Unit(benchmark::kMillisecond);

// The walk of a damaged CHART.MAP whose day changes at every one of its 1.5 million records, so
// that each record opens a day line of its own (in memory, not on disk).
void BM_DayWalkEveryRecordADay(benchmark::State& state) {
  constexpr std::uint64_t kRecords = 1500000;
  std::vector<std::uint8_t> map(8 * kRecords);
  for (std::uint64_t i = 0; i < kRecords; ++i) {
    std::uint8_t* record = map.data() + 8 * i;
    record[1] = static_cast<std::uint8_t>(1 + i % 2);  // days 1 and 2 in turn
    record[2] = static_cast<std::uint8_t>(i * 37);     // a track field and a race number bit
  }
  std::size_t rows = 0;
  std::size_t tableBytes = 0;
  for (auto _ : state) {
    std::vector<DayNumber> days;
    std::vector<TrackFlags> tracks;
    WalkDayStretches(map.data(), kRecords, days, tracks);
    rows = days.size();
    tableBytes = days.capacity() * sizeof(DayNumber) + tracks.capacity() * sizeof(TrackFlags);
    benchmark::DoNotOptimize(tracks.data());
  }
  state.counters["day_rows"] = static_cast<double>(rows);
  state.counters["table_MB"] = static_cast<double>(tableBytes) / 1e6;
}
BENCHMARK(BM_DayWalkEveryRecordADay)->Unit(benchmark::kMillisecond);

// The walk of an in-memory map of state.range(0) records, 840 races a day as in the benchmark
// database, cut into state.range(1) pieces walked at once: where more pieces begin to pay.
void BM_DayWalkInPieces(benchmark::State& state) {
  const auto records = static_cast<std::uint64_t>(state.range(0));
  const auto pieces = static_cast<unsigned>(state.range(1));
  std::vector<std::uint8_t> map(8 * records);
  for (std::uint64_t i = 0; i < records; ++i) {
    std::uint8_t* record = map.data() + 8 * i;
    record[1] = static_cast<std::uint8_t>(1 + i / 840);
    record[0] = static_cast<std::uint8_t>(i / 840 / 255);
    record[2] = static_cast<std::uint8_t>(i * 37);
  }
  std::size_t rows = 0;
  for (auto _ : state) {
    std::vector<DayNumber> days;
    std::vector<TrackFlags> tracks;
    WalkDayStretchesInChunks(map.data(), records, pieces, days, tracks);
    rows = days.size();
    benchmark::DoNotOptimize(tracks.data());
  }
  state.counters["day_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DayWalkInPieces)
    ->ArgsProduct({{1 << 16, 1 << 17, 1 << 18, 1 << 19, 1500000}, {1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

// Keys of races picked at random from CHART.MAP, as a starter's key (EntryIndex 1).
std::vector<RaceKey> RandomKeys(const Charts& charts, std::size_t count, bool reachableOnly) {
  std::mt19937 random(7);
  const auto total = static_cast<std::uint32_t>(charts.MainCount() + charts.AddedCount());
  std::vector<RaceKey> keys;
  while (keys.size() < count) {
    const ChartMapRecord record = charts.ChartMapRead(1 + random() % total);
    if (reachableOnly && record.RaceRecord + 1 >= Charts::kRecordLimit) continue;
    keys.push_back(record.Key | 1);
  }
  return keys;
}

void ChartFindOver(benchmark::State& state, bool reachableOnly) {
  LoadedDatabase loaded;
  const std::vector<RaceKey> keys = RandomKeys(loaded.db.charts, 4096, reachableOnly);
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const ChartFound result = loaded.db.charts.ChartFind(keys[i++ & 4095]);
    found += result.Found();
    benchmark::DoNotOptimize(result);
  }
  state.counters["found_share"] = Share(found, i);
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
  LoadedDatabase loaded;
  const RaceKey missing = MakeRaceKey(loaded.globals.LastChartDay, 0xFE00) | 1;
  for (auto _ : state) benchmark::DoNotOptimize(loaded.db.charts.ChartFind(missing));
}
BENCHMARK(BM_ChartFindMiss)->Unit(benchmark::kNanosecond);

// Names as the horse report passes them: upper case, padded to 24 characters.
void BM_HorseFind(benchmark::State& state) {
  LoadedDatabase loaded;
  const Horses& horses = loaded.db.horses;
  std::mt19937 random(11);
  const auto total = static_cast<std::uint32_t>(horses.MainCount() + horses.AddedCount());
  std::vector<std::string> names;
  for (int k = 0; k < 4096; ++k) {
    const HorseRecord horse = horses.HorseRead(1 + random() % total);
    names.push_back(UnpackName(horse.PackedName(), 16, 24, 24));
  }
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const HorseFound result = horses.HorseFind(names[i++ & 4095]);
    found += result.record > 0;
    benchmark::DoNotOptimize(result);
  }
  state.counters["found_share"] = Share(found, i);
}
BENCHMARK(BM_HorseFind)->Unit(benchmark::kNanosecond);

// A jockey name prefix search, with the neighbour checks.
void BM_JockeyFind(benchmark::State& state) {
  LoadedDatabase loaded;
  Jockeys& jockeys = loaded.db.jockeys;
  std::mt19937 random(13);
  std::vector<std::string> names;
  for (int k = 0; k < 1024; ++k) {
    PersonRecord person;
    jockeys.Read(1 + random() % jockeys.MainCount(), person);
    names.push_back(person.Name.substr(0, 10));
  }
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(jockeys.Find(names[i++ & 1023]).record);
}
BENCHMARK(BM_JockeyFind)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace hoofline::bench
