#include "viewer/database/chart_day_walk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "raw_fixture.h"
#include "viewer/database/byte_order.h"
#include "viewer/database/database_error.h"
#include "viewer/database/record_file.h"
#include "viewer/database/utilities.h"

namespace hoofline {
namespace {

using testing::Bytes;
using testing::PutBE16;
using testing::PutLE32;

struct Rows {
  std::vector<DayNumber> days;
  std::vector<TrackFlags> tracks;
  friend bool operator==(const Rows&, const Rows&) = default;
};

// The walk written out plainly, one record at a time from the last to the first: a new row
// whenever the day differs from the previous record's (and for the first record walked), the
// record's track marked in the current row.
Rows ReferenceWalk(const Bytes& map) {
  Rows rows;
  const std::size_t count = map.size() / 8;
  for (std::size_t i = count; i-- > 0;) {
    const std::uint8_t* record = map.data() + 8 * i;
    const DayNumber day = LoadBE16(record);
    if (i == count - 1 || day != rows.days.back()) {
      rows.days.push_back(day);
      rows.tracks.push_back(TrackFlags{});
    }
    rows.tracks.back().set(SplitRaceWord(LoadBE16(record + 2)).track);
  }
  return rows;
}

Rows Walk(const Bytes& map) {
  Rows rows;
  WalkDayStretches(map.data(), map.size() / 8, rows.days, rows.tracks);
  return rows;
}

// The walk cut into `chunks` pieces, after a row already there (which a join must leave alone).
Rows WalkInChunks(const Bytes& map, unsigned chunks) {
  Rows rows{{0}, {TrackFlags().set(1)}};
  WalkDayStretchesInChunks(map.data(), map.size() / 8, chunks, rows.days, rows.tracks);
  rows.days.erase(rows.days.begin());
  rows.tracks.erase(rows.tracks.begin());
  return rows;
}

// One CHART.MAP record: the key's day and race word (big-endian), then a race record number.
void PutRecord(Bytes& map, DayNumber day, std::uint16_t raceWord, std::uint32_t raceRecord) {
  PutBE16(map, day);
  PutBE16(map, raceWord);
  PutLE32(map, raceRecord);
}

std::string Describe(const Rows& rows) {
  std::string text;
  for (std::size_t r = 0; r < rows.days.size(); ++r) {
    text += std::to_string(rows.days[r]) + ":";
    for (unsigned t = 0; t < 128; ++t) {
      if (rows.tracks[r][t]) text += " " + std::to_string(t);
    }
    text += "; ";
  }
  return text;
}

TEST(ChartDayWalk, Cases) {
  struct Record {
    DayNumber day;
    unsigned track;
    unsigned race = 1;  // 8..15 set the low bit of the key's third byte, below the track field
  };
  struct Case {
    const char* what;
    std::vector<Record> records;  // in file order; the walk meets the last first
    std::vector<DayNumber> days;
    std::vector<std::vector<unsigned>> tracks;
  };
  const Case cases[] = {
      {"no records", {}, {}, {}},
      {"one record on day 0 opens a row", {{0, 5}}, {0}, {{5}}},
      {"day 0 walked first still opens its own row",
       {{3, 1}, {0, 2}, {0, 4}},
       {0, 3},
       {{2, 4}, {1}}},
      {"one day at two tracks, one row", {{9, 2}, {9, 70}}, {9}, {{2, 70}}},
      {"tracks 0, 63, 64 and 127 land in their own columns",
       {{9, 0}, {9, 63}, {9, 64}, {9, 127}},
       {9},
       {{0, 63, 64, 127}}},
      {"a track is marked whatever its race numbers, below 8 or not",
       {{9, 3, 7}, {9, 3, 8}, {9, 5, 1}, {9, 67, 15}, {9, 4, 12}, {9, 68, 2}},
       {9},
       {{3, 4, 5, 67, 68}}},
      {"a day repeated after another gets two rows",
       {{1, 1}, {2, 2}, {1, 3}},
       {1, 2, 1},
       {{3}, {2}, {1}}},
      {"two sorted runs whose days overlap: the added run's days first",
       {{10, 1}, {11, 1}, {12, 1}, {12, 2}, {11, 3}, {12, 4}},
       {12, 11, 12, 11, 10},
       {{4}, {3}, {1, 2}, {1}, {1}}},
      {"days that differ only in which byte is set",
       {{1, 7}, {256, 8}, {1, 9}, {257, 10}, {256, 11}},
       {256, 257, 1, 256, 1},
       {{11}, {10}, {9}, {8}, {7}}},
      {"five records, the day changing in the last one walked",
       {{4, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}},
       {5, 4},
       {{2, 3, 4, 5}, {1}}},
      {"eight records, the day changing inside the second four",
       {{4, 1}, {4, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}},
       {6, 4},
       {{3, 4, 5, 6, 7, 8}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes map;
    std::uint32_t raceRecord = 1;
    for (const Record& r : c.records)
      PutRecord(map, r.day, testing::RaceWordOf(r.track, r.race, 0), raceRecord++);
    Rows expected{c.days, {}};
    for (const std::vector<unsigned>& tracks : c.tracks) {
      TrackFlags& row = expected.tracks.emplace_back();
      for (unsigned t : tracks) row.set(t);
    }
    EXPECT_EQ(Describe(Walk(map)), Describe(expected));
    EXPECT_EQ(Walk(map), ReferenceWalk(map));
  }
}

TEST(ChartDayWalk, AppendsAfterTheRowsAlreadyThere) {
  Bytes map;
  PutRecord(map, 7, testing::RaceWordOf(3, 1, 0), 1);
  Rows rows{{0}, {TrackFlags{}}};
  rows.tracks[0].set(1);
  WalkDayStretches(map.data(), 1, rows.days, rows.tracks);
  ASSERT_EQ(rows.days, (std::vector<DayNumber>{0, 7}));
  EXPECT_EQ(rows.tracks[0], TrackFlags().set(1));  // untouched
  EXPECT_EQ(rows.tracks[1], TrackFlags().set(3));
}

// Every pattern of two days over up to ten records: each place a day can change, before, inside
// and after every group of four records the walk tests at once, and in the records left over.
// The pairs differ in the first byte only, in the second only, and in byte order.
TEST(ChartDayWalk, EveryPatternOfTwoDaysMatchesTheReference) {
  const DayNumber pairs[][2] = {{0x0000, 0x0100}, {0x0000, 0x0001}, {0x0102, 0x0201}};
  for (const auto& pair : pairs) {
    for (unsigned count = 1; count <= 10; ++count) {
      for (unsigned pattern = 0; pattern < (1u << count); ++pattern) {
        Bytes map;
        for (unsigned i = 0; i < count; ++i) {
          PutRecord(map, pair[(pattern >> i) & 1u],
                    testing::RaceWordOf(i * 13 % 128, i % 16, i % 32), 0xFFFFFFFFu - i);
        }
        ASSERT_EQ(Walk(map), ReferenceWalk(map))
            << pair[0] << "/" << pair[1] << ", " << count << " records, pattern " << pattern;
      }
    }
  }
}

// Every pattern of two days over up to seven records, cut into every number of pieces from two to
// one more than there are records: a change of day, or none, at every edge of every piece, and
// pieces of one record. Day 0 is one of the days, as is the day of the row already there.
TEST(ChartDayWalk, EveryPatternInPiecesMatchesTheReference) {
  const DayNumber pairs[][2] = {{0x0000, 0x0201}};
  for (const auto& pair : pairs) {
    for (unsigned count = 1; count <= 7; ++count) {
      for (unsigned pattern = 0; pattern < (1u << count); ++pattern) {
        Bytes map;
        for (unsigned i = 0; i < count; ++i) {
          PutRecord(map, pair[(pattern >> i) & 1u], testing::RaceWordOf(i * 29 % 128, 1, 0), i);
        }
        const Rows expected = ReferenceWalk(map);
        for (unsigned chunks = 2; chunks <= count + 1; ++chunks) {
          ASSERT_EQ(WalkInChunks(map, chunks), expected)
              << pair[0] << "/" << pair[1] << ", " << count << " records, pattern " << pattern
              << ", " << chunks << " pieces";
        }
      }
    }
  }
}

// A map of `count` records in runs on `dayCount` days drawn at random (a third of them day 0),
// each run from 1 to a length drawn up to `longestRunBound`, every other field of a record random
// (the race number, entry and race record must not count as a change of day).
Bytes RandomRunsMap(std::mt19937& random, unsigned count, unsigned dayCount,
                    unsigned longestRunBound) {
  std::vector<DayNumber> days(dayCount);
  for (DayNumber& day : days) day = static_cast<DayNumber>(random() % 3 == 0 ? 0 : random());
  const unsigned longestRun = 1 + random() % longestRunBound;
  Bytes map;
  DayNumber day = 0;
  unsigned left = 0;
  for (unsigned i = 0; i < count; ++i) {
    if (left == 0) {
      day = days[random() % days.size()];
      left = 1 + random() % longestRun;
    }
    --left;
    PutRecord(map, day, static_cast<std::uint16_t>(random()), static_cast<std::uint32_t>(random()));
  }
  return map;
}

// Random maps of long runs on two or three days (so that many stretches cross the edges of the
// pieces and days come back), walked in pieces.
TEST(ChartDayWalk, RandomMapsInPiecesMatchTheReference) {
  std::mt19937 random(20251221);
  for (int round = 0; round < 1500; ++round) {
    const unsigned count = 1 + random() % 400;
    const unsigned dayCount = 2 + random() % 2;
    const Bytes map = RandomRunsMap(random, count, dayCount, 60);
    const unsigned chunks = 2 + random() % 8;
    ASSERT_EQ(WalkInChunks(map, chunks), ReferenceWalk(map))
        << "round " << round << ", " << count << " records, " << chunks << " pieces";
  }
}

// Maps big enough to be walked in pieces: one day throughout (one stretch over every piece), and
// a damaged map whose day changes at every record (a row for each), walked in the pieces the
// walk picks for itself and in four.
TEST(ChartDayWalk, BigMapsAreWalkedInPiecesAsTheReference) {
  constexpr unsigned kRecords = 1 << 20;
  for (const bool everyRecordADay : {false, true}) {
    SCOPED_TRACE(everyRecordADay ? "a day a record" : "one day");
    Bytes map;
    map.reserve(8 * kRecords);
    for (unsigned i = 0; i < kRecords; ++i) {
      const DayNumber day = everyRecordADay ? static_cast<DayNumber>(1 + i % 2) : 9000;
      PutRecord(map, day, testing::RaceWordOf(i % 128, 1, 0), i);
    }
    const Rows expected = ReferenceWalk(map);
    EXPECT_EQ(expected.days.size(), everyRecordADay ? kRecords : 1u);
    EXPECT_TRUE(Walk(map) == expected);
    EXPECT_TRUE(WalkInChunks(map, 4) == expected);
  }
}

// Random maps: runs of records on a few days (so that days come back), every other byte of a
// record random (the race number, entry and race record must not count as a change of day).
TEST(ChartDayWalk, RandomMapsMatchTheReference) {
  std::mt19937 random(20181205);
  for (int round = 0; round < 3000; ++round) {
    const unsigned count = random() % 300;
    const unsigned dayCount = 1 + random() % 4;
    const Bytes map = RandomRunsMap(random, count, dayCount, 12);
    ASSERT_EQ(Walk(map), ReferenceWalk(map)) << "round " << round << ", " << count << " records";
  }
}

// A map cut after it was opened: the walk's reads past the new end see zeros instead of ending
// the process, and the file is marked, so that the load then raises its error.
// Walked in pieces, the reads that meet the cut are made on other threads too.
TEST(ChartDayWalk, AMapCutBeforeTheWalkReadsZerosAndIsMarked) {
  for (const unsigned chunks : {1u, 4u}) {
    SCOPED_TRACE(std::to_string(chunks) + " pieces");
    testing::TempFolder folder;
    Bytes map(8, 0);  // the header record
    for (unsigned i = 0; i < 40000; ++i) PutRecord(map, 500, testing::RaceWordOf(9, 1, 0), i);
    testing::WriteFile(folder.Path(), "CHART.MAP", map);
    RecordFile file;
    file.Open(folder.Path(), "CHART.MAP", 8, RecordFile::Access::Whole);
    const std::uint8_t* records = file.Records(1, 40000);
    ASSERT_EQ(::truncate((folder.Path() + "CHART.MAP").c_str(), 4096), 0);

    Rows rows;
    WalkDayStretchesInChunks(records, 40000, chunks, rows.days, rows.tracks);
    EXPECT_TRUE(file.Faulted());
    EXPECT_EQ(rows.days, (std::vector<DayNumber>{0}));  // every byte now reads as zero
    EXPECT_THROW(file.CheckIntact(), DatabaseError);
  }
}

}  // namespace
}  // namespace hoofline
