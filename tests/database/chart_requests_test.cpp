// The chart search's request ahead for a race block that crosses a page of CHART.IDX: both
// pages asked for in one request before the starter is read, each page once while the file is
// open, and the same records found as without it. The hint for a search to come asks for its
// block's pages however the block lies, under the same once-a-page rule.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "counting_source.h"
#include "raw_fixture.h"
#include "viewer/database/charts.h"

namespace hoofline {
namespace {

using testing::CountingDatabase;
using testing::KeyOf;
using testing::RaceSpec;
using testing::Requests;

constexpr std::uint64_t kPage = 4096;
constexpr std::uint64_t kBlockBytes = 32 * 32;  // the 32 records from a race's header

// A store of 100 races of two starters, open, with the requests ahead made of CHART.IDX listed.
// Blocks of five records (header, two starters, class and end record): over four pages, some of
// the 32 records from a header cross into the next page.
class ChartRequests : public ::testing::Test {
 protected:
  static std::vector<RaceSpec> HundredRaces() {
    std::vector<RaceSpec> races;
    for (unsigned k = 0; k < 100; ++k) races.push_back({KeyOf(16000 + k, 1, 1)});
    return races;
  }

  void SetUp() override { charts_.ChartOpen(counting_); }

  const std::vector<RaceSpec> races_ = HundredRaces();
  MemoryDatabase files_;
  const std::vector<std::uint32_t> headers_ = testing::WriteCharts(files_, races_, {});
  Requests requests_;
  const CountingDatabase counting_{files_, "CHART.IDX", requests_};
  Charts charts_;
};

TEST_F(ChartRequests, ABlockAcrossTwoPagesIsAskedForOnceBeforeItsStarterIsRead) {
  for (int pass = 0; pass < 2; ++pass) {
    requests_.ranges.clear();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> expected;
    std::set<std::uint64_t> asked;
    for (std::size_t k = 0; k < races_.size(); ++k) {
      const ChartFound found = charts_.ChartFind(races_[k].key | 1);
      ASSERT_EQ(found.record, headers_[k] + 1) << k;
      EXPECT_EQ(found.chart.EntryIndex(), 1u) << k;
      const std::uint64_t begin = std::uint64_t{32} * headers_[k];
      const std::uint64_t first = begin / kPage, last = (begin + kBlockBytes - 1) / kPage;
      if (pass == 0 && first != last && !(asked.count(first) && asked.count(last))) {
        expected.emplace_back(begin, kBlockBytes);
        asked.insert({first, last});
      }
    }
    // The first pass asks for every block that crosses a page and has a page not asked for;
    // the second asks nothing.
    EXPECT_EQ(requests_.ranges, expected) << "pass " << pass;
    if (pass == 0) {
      EXPECT_FALSE(expected.empty());
    }
  }

  // Reopened, the store asks again.
  charts_.ChartOpen(counting_);
  requests_.ranges.clear();
  for (const RaceSpec& race : races_) charts_.ChartFind(race.key | 1);
  EXPECT_FALSE(requests_.ranges.empty());
}

TEST_F(ChartRequests, AHintAsksForItsBlocksPagesOnceAndTheSearchAfterItAsksNothing) {
  // Pages asked for so far, and the blocks inside one page asked for (which ChartFind alone
  // never asks for).
  std::set<std::uint64_t> asked;
  int singlePageBlocks = 0;
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> expected;
    for (std::size_t k = 0; k < races_.size(); ++k) {
      requests_.ranges.clear();
      charts_.PrefetchFind(races_[k].key | 1);
      const std::uint64_t begin = std::uint64_t{32} * headers_[k];
      const std::uint64_t first = begin / kPage, last = (begin + kBlockBytes - 1) / kPage;
      expected.clear();
      if (pass == 0 && !(asked.count(first) && asked.count(last))) {
        expected.emplace_back(begin, kBlockBytes);
        asked.insert({first, last});
        if (first == last) ++singlePageBlocks;
      }
      EXPECT_EQ(requests_.ranges, expected) << "pass " << pass << ", hint " << k;
      // The search the hint was made for finds the same record and asks for nothing more.
      requests_.ranges.clear();
      const ChartFound found = charts_.ChartFind(races_[k].key | 1);
      EXPECT_EQ(found.record, headers_[k] + 1) << k;
      EXPECT_TRUE(requests_.ranges.empty()) << "pass " << pass << ", search " << k;
    }
  }
  EXPECT_GT(singlePageBlocks, 0);

  // A key in no run and a key of day 0xFFFF ask for nothing.
  requests_.ranges.clear();
  charts_.PrefetchFind(KeyOf(15000, 1, 1) | 1);
  charts_.PrefetchFind(KeyOf(0xFFFF, 1, 1) | 1);
  EXPECT_TRUE(requests_.ranges.empty());
}

}  // namespace
}  // namespace hoofline
