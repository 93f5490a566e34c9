#include "viewer/database/charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "raw_fixture.h"
#include "viewer/database/database_error.h"

namespace hoofline {
namespace {

using testing::KeyOf;
using testing::RaceSpec;
using testing::TempFolder;
using testing::WriteChartMap;
using testing::WriteCharts;

// A miss: no record number and a blank record.
void ExpectNoRace(const ChartFound& found, RaceKey key) {
  EXPECT_FALSE(found.Found()) << std::hex << key;
  EXPECT_EQ(found.record, 0u) << std::hex << key;
  EXPECT_EQ(found.chart.bytes, ChartRecord{}.bytes) << std::hex << key;
}

class ChartFindTest : public ::testing::Test {
 protected:
  void Open(const std::vector<RaceSpec>& main, const std::vector<RaceSpec>& added = {}) {
    headers_ = WriteCharts(files_, main, added);
    charts_.ChartOpen(files_);
    charts_.SetSearchTrace(&trace_);
  }
  ChartFound Find(RaceKey key) { return charts_.ChartFind(key); }

  MemoryDatabase files_;
  Charts charts_;
  SearchTrace trace_;
  std::vector<std::uint32_t> headers_;
};

TEST_F(ChartFindTest, FindsStartersAndHeadersOfBothRuns) {
  // Main run: days 100..104 at track 2; added run: a day that sorts before the whole main run,
  // one inside it and one after it.
  std::vector<RaceSpec> main;
  for (DayNumber day = 100; day < 105; ++day) main.push_back({KeyOf(day, 2, 1), 5});
  const std::vector<RaceSpec> added = {
      {KeyOf(50, 7, 3), 4}, {KeyOf(102, 9, 2), 3}, {KeyOf(200, 70, 1), 6}};
  Open(main, added);
  struct Case {
    RaceKey key;
    std::size_t race;  // index into main then added
    unsigned entry;
  };
  const Case cases[] = {
      {KeyOf(100, 2, 1, 3), 0, 3},   // first record of the main run
      {KeyOf(104, 2, 1, 5), 4, 5},   // last record of the main run
      {KeyOf(102, 2, 1, 0), 2, 0},   // EntryIndex 0: the race header
      {KeyOf(102, 2, 1, 6), 2, 6},   // the class record
      {KeyOf(50, 7, 3, 1), 5, 1},    // only in the added run, before the whole main run
      {KeyOf(102, 9, 2, 2), 6, 2},   // only in the added run, inside the main run's range
      {KeyOf(200, 70, 1, 6), 7, 6},  // last record of the added run
  };
  for (const Case& c : cases) {
    const ChartFound found = Find(c.key);
    EXPECT_TRUE(found.Found()) << std::hex << c.key;
    EXPECT_EQ(found.record, headers_[c.race] + c.entry) << std::hex << c.key;
    EXPECT_EQ(found.chart.Key(), c.key) << "the record found comes with it";
  }
  // The header carries its fields.
  const ChartFound header = Find(KeyOf(101, 2, 1, 0));
  EXPECT_EQ(header.chart.Starters(), 5);
  EXPECT_EQ(header.chart.Distance(), 1320);
  const ChartFound starter = Find(KeyOf(101, 2, 1, 2));
  EXPECT_EQ(starter.chart.Horse(), 1002u);
  EXPECT_EQ(starter.chart.PreviousRace(), kNoRace);
}

TEST_F(ChartFindTest, MissesFindNoRecord) {
  Open({{KeyOf(100, 2, 1)}, {KeyOf(100, 2, 3)}, {KeyOf(101, 6, 1)}});
  const RaceKey misses[] = {
      KeyOf(100, 2, 2, 1),               // race number absent on a day and track that exist
      KeyOf(100, 66, 1, 1),              // track 2 + 64 differs only in bit 9
      KeyOf(101, 70, 1, 0),              // track 6 + 64
      KeyOf(99, 2, 1, 0),                // before every key
      KeyOf(300, 2, 1, 0),               // after every key
      0x00000000,           0x0000001F,  // equal to the low sentinel once masked
      0xFFFE0000 | 0xFFFF,
  };
  for (RaceKey key : misses) ExpectNoRace(Find(key), key);
  EXPECT_EQ(Find(KeyOf(100, 2, 3, 1)).record, headers_[1] + 1);
}

TEST_F(ChartFindTest, DayFFFFReadsNothing) {
  Open({{KeyOf(100, 2, 1)}});
  for (RaceKey key : {kNoRace, RaceKey{0xFFFF0000}, RaceKey{0xFFFF08A3}}) {
    trace_.positions.clear();
    ExpectNoRace(Find(key), key);
    EXPECT_TRUE(trace_.positions.empty());
  }
}

TEST_F(ChartFindTest, AnEmptyAddedRunReadsNothingAndAMissEndsNextToTheRun) {
  Open({{KeyOf(100, 2, 1)}, {KeyOf(101, 2, 1)}, {KeyOf(102, 2, 1)}});
  // Past every key: the main run ends on record 3; the empty added run (records 4..3) then
  // halves through sentinel positions only, reading no record.
  ExpectNoRace(Find(KeyOf(500, 2, 1)), KeyOf(500, 2, 1));
  EXPECT_EQ(trace_.positions, (std::vector<std::int64_t>{2, 3}));
  trace_.positions.clear();
  ExpectNoRace(Find(KeyOf(10, 2, 1)), KeyOf(10, 2, 1));
  EXPECT_EQ(trace_.positions, (std::vector<std::int64_t>{2, 1}));
}

TEST_F(ChartFindTest, AnEmptyMainRunIsSkipped) {
  Open({}, {{KeyOf(100, 2, 1), 3}, {KeyOf(101, 2, 1), 3}});
  EXPECT_EQ(Find(KeyOf(101, 2, 1, 2)).record, headers_[1] + 2);
  trace_.positions.clear();
  ExpectNoRace(Find(KeyOf(5, 2, 1, 2)), KeyOf(5, 2, 1, 2));
  for (std::int64_t p : trace_.positions) EXPECT_GE(p, 1);
}

TEST_F(ChartFindTest, RepeatedLookupsThroughTheCacheGiveTheSameResults) {
  // 300 races so that positions 128 and 256 come from the cache; day 1 gives keys whose first
  // byte is 0.
  std::vector<RaceSpec> main;
  for (unsigned i = 0; i < 300; ++i)
    main.push_back({KeyOf(static_cast<DayNumber>(1 + i / 10), 2, 1 + i % 10), 2});
  Open(main);
  for (int round = 0; round < 3; ++round) {
    for (unsigned i : {0u, 127u, 128u, 129u, 255u, 256u, 299u}) {
      const ChartFound found = Find(main[i].key | 1);
      EXPECT_EQ(found.record, headers_[i] + 1) << i;
      EXPECT_EQ(found.chart.Key(), main[i].key | 1) << i;
    }
  }
}

TEST(ChartFindLimits, RecordNumbersUpTo3FFFFFAreAccepted) {
  TempFolder folder;
  const RaceKey accepted = KeyOf(100, 2, 1);
  const RaceKey rejected = KeyOf(100, 2, 2);
  const RaceKey zero = KeyOf(100, 2, 3);
  WriteChartMap(folder.Path(), 3, 0,
                {{accepted, 0x3FFFFF - 4}, {rejected, 0x3FFFFF - 4}, {zero, 0}});
  // A CHART.IDX of exactly 0x400000 records, so that reading record 0x400000 would raise: a
  // rejected match must not read it.
  testing::WriteSparseFile(folder.Path(), "CHART.IDX", 0x400000ull * 32);
  Charts charts;
  charts.ChartOpen(folder.Path());
  const ChartFound last = charts.ChartFind(accepted | 4);
  EXPECT_TRUE(last.Found());
  EXPECT_EQ(last.record, 0x3FFFFFu);
  ExpectNoRace(charts.ChartFind(rejected | 5), rejected | 5);
  ExpectNoRace(charts.ChartFind(zero | 0), zero);
}

TEST(ChartFindLimits, AMapPastTheCacheAndTwiceTheStartValueIsSearchedWhole) {
  TempFolder folder;
  // 0x100000 + 300 races: positions beyond 0x80000 are not cached and beyond 0xFFFFF would be
  // out of reach of the start value 0x80000.
  const std::uint32_t count = 0x100000 + 300;
  std::vector<std::pair<RaceKey, std::uint32_t>> records;
  records.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t j = i % 120;  // 8 tracks of 15 races a day, in key order
    records.emplace_back(KeyOf(static_cast<DayNumber>(1000 + i / 120), 1 + j / 15, 1 + j % 15),
                         i + 1);
  }
  WriteChartMap(folder.Path(), count, 0, records);
  testing::WriteSparseFile(folder.Path(), "CHART.IDX", std::uint64_t{count + 40} * 32);
  Charts charts;
  charts.ChartOpen(folder.Path());
  for (std::uint32_t i : {0u, 127u, 0x7FFFFu, 0x80000u - 1, 0x80000u, 0x80000u + 127, 0xFFFFEu,
                          0xFFFFFu, 0x100000u, count - 1}) {
    EXPECT_EQ(charts.ChartFind(records[i].first | 2).record, i + 3) << std::hex << i;
  }
  ExpectNoRace(charts.ChartFind(KeyOf(60000, 2, 1)), KeyOf(60000, 2, 1));
}

TEST(ChartStore, OpenReadsTheCountsAndCloseClosesBothFiles) {
  MemoryDatabase files;
  WriteCharts(files, {{KeyOf(100, 2, 1)}, {KeyOf(101, 2, 1)}}, {{KeyOf(90, 3, 1)}});
  Charts charts;
  EXPECT_FALSE(charts.IsOpen());
  charts.ChartOpen(files);
  EXPECT_TRUE(charts.IsOpen());
  EXPECT_EQ(charts.MainCount(), 2);
  EXPECT_EQ(charts.AddedCount(), 1);
  EXPECT_EQ(charts.ChartMapRead(3).Key, KeyOf(90, 3, 1));
  EXPECT_EQ(charts.ChartMapRead(1).RaceRecord, 1u);
  EXPECT_EQ(charts.ChartRead(1).Key(), KeyOf(100, 2, 1));
  EXPECT_THROW(charts.ChartMapRead(4), DatabaseError);
  charts.ChartOpen(files);  // reopening closes first
  EXPECT_TRUE(charts.IsOpen());
  charts.ChartClose();
  EXPECT_FALSE(charts.IsOpen());
  EXPECT_FALSE(charts.MapFile().IsOpen());
  EXPECT_FALSE(charts.IdxFile().IsOpen());
  charts.ChartClose();  // closing a closed store does nothing
}

TEST(ChartStore, HeaderCountsPastTheFileRaiseInsteadOfReadingOutside) {
  MemoryDatabase files;
  // MainCount says 100, the file holds 3 races.
  WriteChartMap(files, 100, 0,
                {{KeyOf(100, 2, 1), 1}, {KeyOf(101, 2, 1), 1}, {KeyOf(102, 2, 1), 1}});
  Charts charts;
  charts.ChartOpen(files);
  try {
    charts.ChartFind(KeyOf(900, 2, 1));
    FAIL() << "expected DatabaseError";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()),
              testing::InFolder(files.Folder(),
                                "CHART.MAP: record 64 is past the end of the file (4 records)"));
  }
}

// `count` races, one a day from day 1000, each of one race block at record 1 + its place.
std::vector<std::pair<RaceKey, std::uint32_t>> OneRaceADay(std::uint32_t count) {
  std::vector<std::pair<RaceKey, std::uint32_t>> races;
  for (std::uint32_t i = 0; i < count; ++i)
    races.emplace_back(KeyOf(static_cast<DayNumber>(1000 + i), 2, 1), 1 + i);
  return races;
}

// What a search gives: the record found and its bytes, or the error it raised.
std::string Outcome(Charts& charts, RaceKey key) {
  try {
    const ChartFound found = charts.ChartFind(key);
    return std::to_string(found.record) + ":" +
           std::string(found.chart.bytes.begin(), found.chart.bytes.end());
  } catch (const DatabaseError& e) {
    return std::string("error: ") + e.what();
  }
}

// The hint a report gives before a search raises nothing, lists no position and changes neither
// the search's result nor its error: on maps whose counts run past the file (the search meets
// the end above or inside the window of its last levels) and on a CHART.IDX cut short.
TEST(ChartFindHint, RaisesNothingAndChangesNoResultOrError) {
  struct Case {
    const char* what;
    std::uint32_t mainCount, addedCount, records, idxRecords;
  };
  const Case cases[] = {
      {"a whole map", 300, 20, 320, 400},
      {"counts past the file, above the window", 100, 0, 3, 400},
      {"counts past the file, inside the window's range", 200, 0, 149, 400},
      {"an added run past the file", 150, 90, 200, 400},
      {"CHART.IDX cut short", 300, 20, 320, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDatabase files;
    std::vector<std::pair<RaceKey, std::uint32_t>> records = OneRaceADay(c.records);
    WriteChartMap(files, c.mainCount, c.addedCount, records);
    files.Put("CHART.IDX", MemoryDatabase::Bytes(std::size_t{c.idxRecords} * 32, 0x5A));
    Charts hinted, plain;
    hinted.ChartOpen(files);
    plain.ChartOpen(files);
    SearchTrace trace;
    hinted.SetSearchTrace(&trace);
    std::vector<RaceKey> keys = {kNoRace, KeyOf(999, 2, 1), KeyOf(60000, 2, 1)};
    for (std::uint32_t i = 0; i < c.records; i += 7) keys.push_back(records[i].first | (i % 3));
    for (const RaceKey key : keys) {
      EXPECT_NO_THROW(hinted.PrefetchFind(key)) << std::hex << key;
      EXPECT_TRUE(trace.positions.empty()) << std::hex << key;
      EXPECT_EQ(Outcome(hinted, key), Outcome(plain, key)) << std::hex << key;
      trace.positions.clear();
    }
  }
}

// The answer of a hint is taken by the one search after it, and only for the same race: on
// sorted and shuffled maps, a race in both runs, counts past the file and a CHART.IDX cut short,
// every search after a hint for that key, for the same race with another EntryIndex or for
// another key gives what a store that had no hint gives, error included. With a search trace
// set the search lists the same positions as without the hint.
TEST(ChartFindHint, ServesOnlyTheNextSearchOfTheSameRace) {
  struct Case {
    const char* what;
    std::uint32_t mainCount, addedCount, records, idxRecords;
    bool shuffled;
  };
  const Case cases[] = {
      {"a sorted map", 300, 20, 320, 400, false},
      {"a shuffled map", 300, 20, 320, 400, true},
      {"counts past the file", 200, 0, 149, 400, false},
      {"an added run past the file", 150, 90, 200, 400, false},
      {"CHART.IDX cut short", 300, 20, 320, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDatabase files;
    std::vector<std::pair<RaceKey, std::uint32_t>> records = OneRaceADay(c.records);
    // The added run's first race is also the main run's first, with another record.
    if (c.addedCount != 0) records[c.mainCount].first = records[0].first;
    if (c.shuffled) {
      std::mt19937 random(5);
      std::shuffle(records.begin(), records.end(), random);
    }
    WriteChartMap(files, c.mainCount, c.addedCount, records);
    files.Put("CHART.IDX", MemoryDatabase::Bytes(std::size_t{c.idxRecords} * 32, 0x5A));
    std::vector<RaceKey> keys = {kNoRace, KeyOf(999, 2, 1), KeyOf(60000, 2, 1)};
    for (std::uint32_t i = 0; i < c.records; i += 11) keys.push_back(records[i].first | (i % 3));
    for (const bool traced : {false, true}) {
      SCOPED_TRACE(traced ? "traced" : "untraced");
      Charts hinted, plain;
      hinted.ChartOpen(files);
      plain.ChartOpen(files);
      SearchTrace hintedTrace, plainTrace;
      if (traced) {
        hinted.SetSearchTrace(&hintedTrace);
        plain.SetSearchTrace(&plainTrace);
      }
      for (const RaceKey hint : keys) {
        for (const RaceKey key : {hint, hint ^ 2u, keys[hint % keys.size()]}) {
          hinted.PrefetchFind(hint);
          hintedTrace.positions.clear();
          plainTrace.positions.clear();
          ASSERT_EQ(Outcome(hinted, key), Outcome(plain, key)) << std::hex << hint << " " << key;
          ASSERT_EQ(hintedTrace.positions, plainTrace.positions) << std::hex << key;
        }
      }
    }
  }
}

// A hint made before the store is opened again is forgotten: the search reads the new map.
TEST(ChartFindHint, AReopenedStoreForgetsTheHint) {
  MemoryDatabase first, second;
  const RaceKey key = KeyOf(1100, 2, 1);
  WriteChartMap(first, 3, 0, {{KeyOf(1000, 2, 1), 1}, {key, 2}, {KeyOf(1200, 2, 1), 3}});
  WriteChartMap(second, 3, 0, {{KeyOf(1000, 2, 1), 1}, {key, 7}, {KeyOf(1200, 2, 1), 3}});
  for (MemoryDatabase* files : {&first, &second})
    files->Put("CHART.IDX", MemoryDatabase::Bytes(std::size_t{20} * 32, 0x5A));
  Charts charts;
  charts.ChartOpen(first);
  charts.PrefetchFind(key | 1);
  charts.ChartOpen(second);
  EXPECT_EQ(charts.ChartFind(key | 1).record, 8u);
  charts.PrefetchFind(key | 1);
  charts.ChartClose();
  EXPECT_NE(Outcome(charts, key | 1).find("CHART.MAP: the file is not open"), std::string::npos);
}

// A search that meets the file's end below its cached levels, outside the window, names the
// record it needed.
TEST(ChartFindHint, TheSearchNamesTheRecordPastTheEndBelowTheCachedLevels) {
  MemoryDatabase files;
  WriteChartMap(files, 200, 0, OneRaceADay(149));
  Charts charts;
  charts.ChartOpen(files);
  charts.PrefetchFind(KeyOf(60000, 2, 1));
  EXPECT_EQ(Outcome(charts, KeyOf(60000, 2, 1)),
            "error: " + testing::InFolder(
                            files.Folder(),
                            "CHART.MAP: record 192 is past the end of the file (150 records)"));
}

}  // namespace
}  // namespace hoofline
