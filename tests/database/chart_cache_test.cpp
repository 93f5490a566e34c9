// The chart search through its cache of every 128th CHART.MAP record (filled by the searches or
// by the hints before them) against the plain search that reads every candidate from the file:
// same result, same record, same probe path, over many keys on a map big enough that the search
// widens past its start value and both runs reach far above position 0x80000.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "raw_fixture.h"
#include "viewer/database/byte_order.h"
#include "viewer/database/charts.h"
#include "viewer/database/keyed_search.h"

namespace hoofline {
namespace {

using testing::Bytes;
using testing::KeyOf;
using testing::TempFolder;

constexpr std::uint32_t kIdxRecords = 1200;

Bytes ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The search as the plain procedure states it: every candidate read from the file's bytes.
struct PlainResult {
  std::uint32_t record = 0;  // 0: no race
  ChartRecord chart;
  std::vector<std::int64_t> positions;
};

PlainResult PlainChartFind(const Bytes& map, const Bytes& idx, RaceKey key) {
  PlainResult out;
  if (KeyDay(key) == 0xFFFF) return out;
  const std::int64_t main = static_cast<std::int32_t>(LoadLE32(&map[0]));
  const std::int64_t added = static_cast<std::int32_t>(LoadLE32(&map[4]));
  const RaceKey target = key & ~0x1Fu;
  std::uint32_t raceRecord = 0;
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    if (probe == Probe::Below) return -1;
    if (probe == Probe::Above) return 1;
    out.positions.push_back(p);
    const std::uint8_t* record = &map[static_cast<std::size_t>(8 * p)];
    const RaceKey candidate = LoadBE32(record) & ~0x1Fu;
    raceRecord = LoadLE32(record + 4);
    return candidate < target ? -1 : (candidate > target ? 1 : 0);
  };
  auto moved = [](std::int64_t) {};
  std::optional<std::int64_t> found =
      HalvingSearch(Charts::kSearchStart, SearchRun{1, main}, compare, moved);
  if (!found)
    found = HalvingSearch(Charts::kSearchStart, SearchRun{main + 1, main + added}, compare, moved);
  if (!found) return out;
  const std::uint32_t record = raceRecord + KeyEntryIndex(key);
  if (record == 0 || record >= Charts::kRecordLimit || record >= kIdxRecords) return out;
  std::copy_n(&idx[std::size_t{32} * record], 32, out.chart.bytes.begin());
  out.record = record;
  return out;
}

// Races of a day at 12 tracks (some of them 64 and above) with up to 12 race numbers, days
// with gaps; the added run interleaves with the main run's days and runs past them.
std::vector<RaceKey> RunKeys(std::uint32_t count, DayNumber firstDay, unsigned dayStep,
                             std::mt19937& random) {
  std::vector<RaceKey> keys;
  keys.reserve(count);
  DayNumber day = firstDay;
  while (keys.size() < count) {
    for (unsigned track : {1u, 2u, 5u, 9u, 17u, 33u, 40u, 64u, 65u, 70u, 99u, 127u}) {
      const unsigned races = 1 + random() % 12;
      for (unsigned race = 1; race <= races && keys.size() < count; ++race) {
        keys.push_back(KeyOf(day, track, race));
      }
    }
    day = static_cast<DayNumber>(day + dayStep);
  }
  std::sort(keys.begin(), keys.end());  // key order puts track 64 before track 1
  return keys;
}

TEST(ChartCache, GivesTheSameResultsAsThePlainSearchOverABigMap) {
  TempFolder folder;
  std::mt19937 random(2024);
  // 0x100000 + 7000 main records widen the main pass to the start value 0x200000; the added run
  // of 200000 lies wholly above 0x100000.
  const std::vector<RaceKey> main = RunKeys(0x100000 + 7000, 1000, 2, random);
  const std::vector<RaceKey> added = RunKeys(200000, 1001, 4, random);
  std::vector<std::pair<RaceKey, std::uint32_t>> records;
  records.reserve(main.size() + added.size());
  for (RaceKey key : main) records.emplace_back(key, 1 + random() % (kIdxRecords - 40));
  for (RaceKey key : added) records.emplace_back(key, 1 + random() % (kIdxRecords - 40));
  testing::WriteChartMap(folder.Path(), static_cast<std::uint32_t>(main.size()),
                         static_cast<std::uint32_t>(added.size()), records);
  Bytes idx;
  for (std::uint32_t n = 0; n < kIdxRecords; ++n) {
    testing::PutBE32(idx, n);  // each record tells its number
    for (int b = 4; b < 32; ++b) idx.push_back(static_cast<std::uint8_t>(n * 7 + b));
  }
  testing::WriteFile(folder.Path(), "CHART.IDX", idx);
  const Bytes mapBytes = ReadWhole(folder.Path() + "CHART.MAP");

  // Present races with every EntryIndex, their neighbours that are absent, and random keys.
  std::vector<RaceKey> keys;
  std::size_t present = 0;
  for (std::size_t i = 0; i < records.size(); i += 97, ++present) {
    const RaceKey key = records[i].first;
    keys.push_back(key | (random() % 32));
    keys.push_back(key + (13u << 5));  // a race number past the day's last at that track
    keys.push_back(key ^ (1u << 9));   // the track 64 places away
    keys.push_back(key + 0x10000u);    // the next day
  }
  for (int k = 0; k < 3000; ++k) keys.push_back(static_cast<RaceKey>(random()));
  keys.push_back(main.front() | 1);
  keys.push_back(main.back() | 2);
  keys.push_back(added.front() | 3);
  keys.push_back(added.back() | 4);
  keys.push_back(kNoRace);

  for (const bool hinted : {false, true}) {
    // The cache filled by the searches themselves, or by a hint before each search.
    SCOPED_TRACE(hinted ? "filled by hints" : "filled by searches");
    Charts charts;
    charts.ChartOpen(folder.Path());
    ASSERT_GT(charts.CacheEntries(), (main.size() + added.size()) / 128);
    SearchTrace trace;
    std::size_t found = 0;
    for (int round = 0; round < 2; ++round) {  // the cache filling, then filled
      for (RaceKey key : keys) {
        const PlainResult plain = PlainChartFind(mapBytes, idx, key);
        if (hinted && round == 0) {
          charts.SetSearchTrace(nullptr);
          charts.PrefetchFind(key);
        }
        charts.SetSearchTrace(&trace);
        trace.positions.clear();
        const ChartFound result = charts.ChartFind(key);
        ASSERT_EQ(result.record, plain.record) << std::hex << key;
        ASSERT_EQ(result.Found(), plain.record != 0) << std::hex << key;
        ASSERT_EQ(trace.positions, plain.positions) << std::hex << key;
        ASSERT_EQ(result.chart.bytes, plain.chart.bytes) << std::hex << key;
        found += result.Found();
      }
    }
    EXPECT_GE(found, 2 * present);  // the present ones in both rounds
  }
}

TEST(ChartCache, AReopenedStoreForgetsTheRecordsOfTheFormerMap) {
  // Two maps of 1000 races on different days: position 512 (a cached level) differs.
  TempFolder first, second;
  for (const auto* folder : {&first, &second}) {
    const DayNumber firstDay = folder == &first ? 100 : 3000;
    std::vector<std::pair<RaceKey, std::uint32_t>> records;
    for (std::uint32_t i = 0; i < 1000; ++i) {
      records.emplace_back(KeyOf(static_cast<DayNumber>(firstDay + i), 2, 1), 5);
    }
    testing::WriteChartMap(folder->Path(), 1000, 0, records);
    testing::WriteSparseFile(folder->Path(), "CHART.IDX", 32 * 10);
  }
  Charts charts;
  charts.ChartOpen(first.Path());
  ASSERT_EQ(charts.ChartFind(KeyOf(100 + 511, 2, 1)).record, 5u);
  charts.ChartOpen(second.Path());
  EXPECT_FALSE(charts.ChartFind(KeyOf(100 + 511, 2, 1)).Found());
  EXPECT_EQ(charts.ChartFind(KeyOf(3000 + 511, 2, 1)).record, 5u);
}

}  // namespace
}  // namespace hoofline
