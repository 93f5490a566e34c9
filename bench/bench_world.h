#pragma once

#include <cstdint>
#include <string>

namespace hoofline::bench {

struct BenchWorldSize {
  std::uint32_t races = 1'500'000;
  std::uint32_t addedRaces = 10'000;  // the newest races, kept in the added run
  std::uint32_t horses = 400'000;
  std::uint32_t trainers = 20'000;
  std::uint32_t jockeys = 8'000;
};

// Writes a large, well-formed database into `folder` (ending in "/"): sorted CHART.MAP runs over
// about three years of racing at 100 tracks, a sparse CHART.IDX of the size such a database has,
// name-sorted HORSE.IDX, trainer.IDX and jockey.IDX with their maps and horse lists. Only the
// bytes the benchmarks look at are meaningful; the same size gives the same bytes.
void WriteBenchWorld(const std::string& folder, const BenchWorldSize& size);

}  // namespace hoofline::bench
