#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace hoofline {

// The halving search shared by the four stores. A pass over one sorted run probes the positions
// 1 .. 2S-1 as a balanced tree rooted at the start value S; positions outside the run stand for
// sentinels that sort before (below lo) or after (above hi) every real key.

struct SearchRun {
  std::int64_t lo = 1;  // first record of the run
  std::int64_t hi = 0;  // last record; hi < lo is an empty run
};

enum class Probe { Below, Inside, Above };

// Optional record of the run positions whose records a store's searches looked at, in order
// (sentinel positions are not records and are not listed). Tests use it to check the probe path.
struct SearchTrace {
  std::vector<std::int64_t> positions;
};

// The start value for one run. A run ending at 2S or beyond would leave its tail unreachable, so
// such a run alone starts at the smallest power of two P with 2P > hi; every other run probes
// exactly as the store's own start value gives (the pickers centre on where a miss ends).
constexpr std::int64_t RunStartValue(std::int64_t storeStart, const SearchRun& run) {
  std::int64_t start = storeStart;
  while (2 * start <= run.hi) start *= 2;
  return start;
}

// The entries of a cache that keeps every `stride`-th record of a store's two runs (counts of 0
// or below are empty runs): one for each such position a search can read, from 0 up to the end
// of the runs or the file's last record, whichever comes first.
constexpr std::size_t TopLevelCacheEntries(std::int64_t mainCount, std::int64_t addedCount,
                                           std::uint64_t recordCount, std::int64_t stride) {
  const std::int64_t runEnd =
      std::max<std::int64_t>(mainCount, 0) + std::max<std::int64_t>(addedCount, 0);
  const std::int64_t lastRecord =
      std::min<std::int64_t>(runEnd, static_cast<std::int64_t>(recordCount) - 1);
  return static_cast<std::size_t>(std::max<std::int64_t>(lastRecord, 0) / stride + 1);
}

// One pass. `compare(p, probe)` compares the candidate at p with the target: negative when the
// candidate is smaller, positive when larger, 0 when equal. `moved(p)` sees every new position
// after a step that did not find the target. Returns the position found, or nothing; the last
// position looked at is the last one passed to `moved`.
template <typename Compare, typename Moved>
std::optional<std::int64_t> HalvingSearch(std::int64_t storeStart, const SearchRun& run,
                                          Compare&& compare, Moved&& moved) {
  const std::int64_t start = RunStartValue(storeStart, run);
  std::int64_t p = start;
  std::int64_t step = start;
  do {
    const Probe probe = p < run.lo ? Probe::Below : (p > run.hi ? Probe::Above : Probe::Inside);
    const int order = compare(p, probe);
    step /= 2;
    if (order == 0) return p;
    p = order < 0 ? p + step : p - step;
    moved(p);
  } while (step != 0);
  return std::nullopt;
}

}  // namespace hoofline
