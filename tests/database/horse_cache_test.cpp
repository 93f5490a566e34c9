// The name search through its cache of every 128th HORSE.IDX name and its requests ahead: a
// store that has searched many names gives what a freshly opened store gives (same record, same
// nearest position, same probe path); each page is asked for only once, and a top level's next
// probes are asked for before it is read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting_source.h"
#include "raw_fixture.h"
#include "viewer/database/database_error.h"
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
void WriteNames(const testing::FilesTarget& files, int shift = 0) {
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

// The pages (4 kB, 128 records) that a request covers.
std::vector<std::uint64_t> PagesOf(const std::pair<std::uint64_t, std::uint64_t>& range) {
  std::vector<std::uint64_t> pages;
  for (std::uint64_t page = range.first / 4096; page <= (range.first + range.second - 1) / 4096;
       ++page) {
    pages.push_back(page);
  }
  return pages;
}

TEST(HorseCache, EachPageIsAskedForOnceWhileTheFileIsOpen) {
  MemoryDatabase files;
  WriteNames(files);
  Requests requests;
  const CountingDatabase counting(files, "HORSE.IDX", requests);
  Horses horses;
  horses.HorseOpen(counting);

  // The first search of a name asks, last, for the records around where it narrows, which hold
  // it.
  const std::int32_t record = horses.HorseFind(NameOf(3 * 5000)).record;
  ASSERT_EQ(record, 5001);
  ASSERT_FALSE(requests.ranges.empty());
  const auto [offset, length] = requests.ranges.back();
  EXPECT_LE(offset, std::uint64_t{32} * 5001);
  EXPECT_GE(offset + length, std::uint64_t{32} * 5002);
  EXPECT_EQ(length, std::uint64_t{32} * 2047);
  const auto firstSearch = requests.ranges;

  struct Step {
    int value;
    bool asks;  // whether the search makes new requests
  };
  const Step steps[] = {
      {3 * 5000, false},  // the same name again: its pages were asked for
      // A missing neighbour probes the same pages of the main run, then the added run's.
      {3 * 5000 + 2, true},
      {3 * 5000 + 2, false},
      {3 * 15000, true},  // far away: new pages
      {3 * 15000, false},
      {3 * 5000, false},
      {3 * 2000 + 1, true},  // in the added run
      {3 * 2000 + 1, false},
  };
  for (const Step& step : steps) {
    const std::size_t before = requests.ranges.size();
    horses.HorseFind(NameOf(step.value));
    EXPECT_EQ(requests.ranges.size() > before, step.asks) << NameOf(step.value);
  }
  // A request of one record asks for a page that no request asked for before it; the window
  // where a search narrows is asked for when one of its pages had not been.
  std::set<std::uint64_t> asked;
  for (const auto& range : requests.ranges) {
    const std::vector<std::uint64_t> pages = PagesOf(range);
    const bool anyNew = std::any_of(pages.begin(), pages.end(),
                                    [&](std::uint64_t page) { return asked.count(page) == 0; });
    const bool allNew = std::all_of(pages.begin(), pages.end(),
                                    [&](std::uint64_t page) { return asked.count(page) == 0; });
    EXPECT_TRUE(range.second == 32 ? allNew : anyNew) << range.first << " " << range.second;
    asked.insert(pages.begin(), pages.end());
  }

  // Reopened, the store asks again, as it did the first time.
  horses.HorseOpen(counting);
  requests.ranges.clear();
  EXPECT_EQ(horses.HorseFind(NameOf(3 * 5000)).record, 5001);
  EXPECT_EQ(requests.ranges, firstSearch);
}

// Above the narrowed window each level of a cold search would wait for the disk after the level
// before it; the two positions the next level may probe are asked for before a level is read.
TEST(HorseCache, ATopLevelsTwoNextProbesAreAskedForBeforeItIsRead) {
  MemoryDatabase files;
  WriteNames(files);
  const int values[] = {3 * 5000,     3 * 5000 + 2,      0, 3 * (kMainNames - 1), 3 * 127, 3 * 128,
                        3 * 2000 + 1, 3 * kMainNames + 5};
  int askedAhead = 0;  // probes checked
  for (const int value : values) {
    const std::string name = NameOf(value);
    SearchTrace trace;
    Requests requests;
    requests.trace = &trace;
    const CountingDatabase counting(files, "HORSE.IDX", requests);
    Horses horses;
    horses.HorseOpen(counting);
    horses.SetSearchTrace(&trace);
    horses.HorseFind(name);
    const std::vector<std::int64_t>& read = trace.positions;
    ASSERT_EQ(requests.tracedBefore.size(), requests.ranges.size());

    // Every probe that is a child of the probe read before it, reached with a step above 1024
    // records (the narrowed window covers the smaller ones), lies in a page asked for before it
    // was read. A probe reached from a position outside the run was not asked for.
    for (std::size_t k = 1; k < read.size(); ++k) {
      const std::int64_t step = (read[k - 1] & -read[k - 1]) / 2;
      if (step <= 1024 || std::abs(read[k] - read[k - 1]) != step) continue;
      bool asked = false;
      for (std::size_t r = 0; r < requests.ranges.size(); ++r) {
        const auto pages = PagesOf(requests.ranges[r]);
        const auto page = static_cast<std::uint64_t>(read[k]) * 32 / 4096;
        asked = asked || (requests.tracedBefore[r] <= k &&
                          std::find(pages.begin(), pages.end(), page) != pages.end());
      }
      EXPECT_TRUE(asked) << name << ": probe " << read[k];
      ++askedAhead;
    }

    // A request of one record is for a child of the probe just read, inside the runs.
    for (std::size_t r = 0; r < requests.ranges.size(); ++r) {
      if (requests.ranges[r].second != 32) continue;
      const auto child = static_cast<std::int64_t>(requests.ranges[r].first / 32);
      ASSERT_GT(requests.tracedBefore[r], 0u) << name;
      const std::int64_t parent = read[requests.tracedBefore[r] - 1];
      EXPECT_EQ(std::abs(child - parent), (parent & -parent) / 2) << name << ": " << child;
      EXPECT_GE(child, 1) << name;
      EXPECT_LE(child, kMainNames + kAddedNames) << name;
    }
  }
  EXPECT_GT(askedAhead, 0);
}

// The requests are hints: on a file cut while it is mapped they raise nothing and change
// nothing. A search whose probes stay before the cut finds what it found in the whole file
// (its window of requests reaches past the cut); one whose probe lies past it ends with the
// error it always gave.
TEST(HorseCache, RequestsOverAFileCutWhileItIsMappedRaiseNothing) {
  struct Case {
    int value;
    std::uint64_t keptRecords;
    bool fails;
  };
  const Case cases[] = {
      // Record 19000: its probes read 16384, 18432, then the window around 19456, asked for up
      // to record 20479.
      {3 * 18999, 19500, false},
      {3 * 5000, 19500, false},
      {3 * 5000, 16000, true},  // the first probe, 16384, lies past the cut
      {3 * 5000, 0, true},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder;
    WriteNames(folder.Path());
    Horses whole;
    whole.HorseOpen(folder.Path());
    const HorseFound expected = whole.HorseFind(NameOf(c.value));
    whole.HorseClose();

    Horses horses;
    horses.HorseOpen(folder.Path());
    ASSERT_EQ(
        ::truncate((folder.Path() + "HORSE.IDX").c_str(), static_cast<off_t>(32 * c.keptRecords)),
        0);
    std::string error;
    HorseFound found;
    try {
      found = horses.HorseFind(NameOf(c.value));
    } catch (const DatabaseError& e) {
      error = e.what();
    }
    if (c.fails) {
      EXPECT_EQ(error, testing::InFolder(folder.Path(),
                                         "HORSE.IDX changed while it was being read; try again"))
          << c.value;
    } else {
      EXPECT_EQ(error, "") << c.value;
      EXPECT_FALSE(horses.IdxFile().Faulted()) << c.value;
      EXPECT_EQ(found.record, expected.record) << c.value;
      EXPECT_EQ(found.nearest, expected.nearest) << c.value;
      EXPECT_EQ(found.horse.bytes, expected.horse.bytes) << c.value;
    }
  }
}

}  // namespace
}  // namespace hoofline
