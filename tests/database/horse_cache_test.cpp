// The name search through its cache of every 128th HORSE.IDX name and its one request ahead per
// page: a store that has searched many names gives what a freshly opened store gives (same
// record, same nearest position, same probe path), and asks for each page only once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "counting_source.h"
#include "raw_fixture.h"
#include "viewer/database/horses.h"

namespace hoofline {
namespace {

using testing::CountingDatabase;
using testing::HorseSpec;
using testing::Requests;
using testing::WriteHorses;

constexpr int kMainNames = 20000;
constexpr int kAddedNames = 3000;

// Five letters counting v in base 26: names sort as their numbers do.
std::string NameOf(int v) {
  std::string name(5, 'A');
  for (int k = 4; k >= 0; --k, v /= 26) name[static_cast<std::size_t>(k)] = 'A' + v % 26;
  return name;
}

// Main run: the names of 3i (record i + 1); added run: the names of 3i + 1 (record 20001 + i).
// The names of 3i + 2 are in neither.
void WriteNames(MemoryDatabase& files, int shift = 0) {
  std::vector<HorseSpec> main, added;
  for (int i = 0; i < kMainNames; ++i) main.push_back({NameOf(3 * i + shift), i + 1});
  for (int i = 0; i < kAddedNames; ++i) {
    added.push_back({NameOf(3 * i + 1 + shift), kMainNames + i + 1});
  }
  WriteHorses(files, main, added);
}

struct Looked {
  HorseFound found;
  std::vector<std::int64_t> positions;
};

Looked LookUp(Horses& horses, const std::string& name) {
  SearchTrace trace;
  horses.SetSearchTrace(&trace);
  Looked looked{horses.HorseFind(name), {}};
  horses.SetSearchTrace(nullptr);
  looked.positions = trace.positions;
  return looked;
}

TEST(HorseCache, AStoreThatHasSearchedGivesWhatAFreshStoreGives) {
  MemoryDatabase files;
  WriteNames(files);
  Horses searched;
  searched.HorseOpen(files);
  ASSERT_EQ(searched.CacheEntries(), static_cast<std::size_t>(kMainNames + kAddedNames) / 128 + 1);

  struct Case {
    int value;
    std::int32_t record;  // 0: not there
  };
  std::vector<Case> cases;
  for (int i = 0; i < kMainNames; i += 61) {
    cases.push_back({3 * i, i + 1});  // the main run, cached positions among them
    cases.push_back({3 * i + 2, 0});  // between two names of the main run
  }
  for (int i = 0; i < kAddedNames; i += 7) cases.push_back({3 * i + 1, kMainNames + i + 1});
  for (int i : {127, 128, 255, 256, 16383, 16384, kMainNames - 1}) cases.push_back({3 * i, i + 1});
  cases.push_back({3 * kMainNames + 5, 0});  // after every name
  cases.push_back({-1, 0});                  // a name of blanks

  for (int round = 0; round < 2; ++round) {  // the cache filling, then filled
    for (const Case& c : cases) {
      const std::string name = c.value < 0 ? std::string(24, ' ') : NameOf(c.value);
      Horses fresh;
      fresh.HorseOpen(files);
      const Looked expected = LookUp(fresh, name);
      const Looked got = LookUp(searched, name);
      ASSERT_EQ(got.found.record, c.record) << name;
      ASSERT_EQ(expected.found.record, c.record) << name;
      ASSERT_EQ(got.found.nearest, expected.found.nearest) << name;
      ASSERT_EQ(got.found.horse.bytes, expected.found.horse.bytes) << name;
      ASSERT_EQ(got.positions, expected.positions) << name;
      if (c.record > 0) {
        ASSERT_EQ(got.found.horse.Horse(), c.record) << name;
      }
    }
  }
}

TEST(HorseCache, AReopenedStoreForgetsTheNamesOfTheFormerFile) {
  MemoryDatabase first, second;
  WriteNames(first);
  WriteNames(second, 1);  // every name one further: position 128 holds another name
  Horses horses;
  horses.HorseOpen(first);
  ASSERT_EQ(horses.HorseFind(NameOf(3 * 127)).record, 128);
  horses.HorseOpen(second);
  EXPECT_EQ(horses.HorseFind(NameOf(3 * 127)).record, 0);
  EXPECT_EQ(horses.HorseFind(NameOf(3 * 127 + 1)).record, 128);
}

TEST(HorseCache, EachPageIsAskedForOnceWhileTheFileIsOpen) {
  MemoryDatabase files;
  WriteNames(files);
  Requests requests;
  const CountingDatabase counting(files, "HORSE.IDX", requests);
  Horses horses;
  horses.HorseOpen(counting);

  // The first search of a name asks for the records around where it narrows, which hold it.
  const std::int32_t record = horses.HorseFind(NameOf(3 * 5000)).record;
  ASSERT_EQ(record, 5001);
  ASSERT_EQ(requests.ranges.size(), 1u);
  const auto [offset, length] = requests.ranges[0];
  EXPECT_LE(offset, std::uint64_t{32} * 5001);
  EXPECT_GE(offset + length, std::uint64_t{32} * 5002);
  EXPECT_EQ(length, std::uint64_t{32} * 2047);

  struct Step {
    int value;
    std::size_t requestsAfter;
  };
  const Step steps[] = {
      {3 * 5000, 1},      // the same name again: its pages were asked for
      {3 * 5000 + 2, 1},  // a missing neighbour narrows to the same pages
      {3 * 15000, 2},     // far away: new pages
      {3 * 15000, 2},    {3 * 5000, 2},
  };
  for (const Step& step : steps) {
    horses.HorseFind(NameOf(step.value));
    EXPECT_EQ(requests.ranges.size(), step.requestsAfter) << NameOf(step.value);
  }

  // Reopened, the store asks again.
  horses.HorseOpen(counting);
  EXPECT_EQ(horses.HorseFind(NameOf(3 * 5000)).record, 5001);
  EXPECT_EQ(requests.ranges.size(), 3u);
  EXPECT_EQ(requests.ranges[2], requests.ranges[0]);
}

}  // namespace
}  // namespace hoofline
