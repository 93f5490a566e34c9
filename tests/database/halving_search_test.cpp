#include <gtest/gtest.h>

#include <vector>

#include "viewer/database/keyed_search.h"

namespace hoofline {
namespace {

// Keys 10 x position for the positions of the run; the sentinels are below and above them all.
struct Outcome {
  std::optional<std::int64_t> found;
  std::int64_t last = 0;             // last position looked at
  std::vector<std::int64_t> probes;  // every position looked at, sentinels included
};

Outcome Search(std::int64_t start, SearchRun run, std::int64_t target) {
  Outcome out;
  out.last = RunStartValue(start, run);
  auto compare = [&](std::int64_t p, Probe probe) -> int {
    out.probes.push_back(p);
    if (probe == Probe::Below) return -1;
    if (probe == Probe::Above) return 1;
    const std::int64_t key = 10 * p;
    return key < target ? -1 : (key > target ? 1 : 0);
  };
  out.found = HalvingSearch(start, run, compare, [&](std::int64_t p) { out.last = p; });
  return out;
}

TEST(HalvingSearch, FittingRunsFindEveryKeyAndMissNextToTheGap) {
  constexpr std::int64_t kStart = 8;  // positions 1..15
  for (std::int64_t lo : {1, 5, 9}) {
    for (std::int64_t hi = lo - 1; hi < 2 * kStart; ++hi) {
      const SearchRun run{lo, hi};
      ASSERT_EQ(RunStartValue(kStart, run), kStart);
      for (std::int64_t target = 0; target <= 10 * (hi + 2); ++target) {
        const Outcome out = Search(kStart, run, target);
        // A balanced tree of 2S-1 positions: log2(2S) probes at most, never position 0.
        EXPECT_LE(out.probes.size(), 4u);
        for (std::int64_t p : out.probes) ASSERT_GE(p, 1);
        if (target % 10 == 0 && target / 10 >= lo && target / 10 <= hi) {
          ASSERT_EQ(out.found, target / 10) << lo << ".." << hi << " target " << target;
          continue;
        }
        ASSERT_FALSE(out.found) << lo << ".." << hi << " target " << target;
        // The pass ends on one of the two positions between which the target would sit.
        const std::int64_t below = target / 10 - (target % 10 == 0 ? 1 : 0);
        EXPECT_TRUE(out.last == below || out.last == below + 1 || (below < lo && out.last <= lo) ||
                    (below >= hi && out.last >= hi))
            << lo << ".." << hi << " target " << target << " ended at " << out.last;
        EXPECT_GE(out.last, 1);
      }
    }
  }
}

TEST(HalvingSearch, AnEmptyRunProbesSentinelsOnly) {
  for (const SearchRun run : {SearchRun{1, 0}, SearchRun{6, 5}}) {
    const Outcome out = Search(8, run, 30);
    EXPECT_FALSE(out.found);
    for (std::int64_t p : out.probes) EXPECT_TRUE(p < run.lo || p > run.hi);
  }
}

TEST(HalvingSearch, ARunPastTwiceTheStartValueIsSearchedWhole) {
  constexpr std::int64_t kStart = 8;
  // Without widening, positions 16 and beyond are never probed.
  EXPECT_FALSE(Search(kStart, SearchRun{1, 15}, 160).found);
  for (const SearchRun run : {SearchRun{1, 16}, SearchRun{1, 40}, SearchRun{12, 20},
                              SearchRun{15, 16}, SearchRun{1, 63}, SearchRun{1, 64}}) {
    const std::int64_t start = RunStartValue(kStart, run);
    EXPECT_GT(2 * start, run.hi);
    EXPECT_LE(start, run.hi);  // the smallest such power of two
    for (std::int64_t p = run.lo; p <= run.hi; ++p) {
      EXPECT_EQ(Search(kStart, run, 10 * p).found, p) << run.lo << ".." << run.hi;
    }
    EXPECT_FALSE(Search(kStart, run, 10 * run.hi + 5).found);
  }
}

TEST(HalvingSearch, ProbePathFromTheStartValue) {
  // Run 1..3 under start value 0x80000: the sentinel positions above the run halve down to 4,
  // then 2, then 1 or 3.
  Outcome out = Search(0x80000, SearchRun{1, 3}, 15);
  EXPECT_EQ(out.probes.size(), 20u);
  EXPECT_EQ(out.probes.front(), 0x80000);
  EXPECT_EQ(std::vector<std::int64_t>(out.probes.end() - 3, out.probes.end()),
            (std::vector<std::int64_t>{4, 2, 1}));
  EXPECT_EQ(out.last, 1);
  out = Search(0x80000, SearchRun{1, 3}, 99);
  EXPECT_EQ(std::vector<std::int64_t>(out.probes.end() - 3, out.probes.end()),
            (std::vector<std::int64_t>{4, 2, 3}));
  EXPECT_EQ(out.last, 3);
}

}  // namespace
}  // namespace hoofline
