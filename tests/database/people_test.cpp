#include "viewer/database/people.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "counting_source.h"
#include "raw_fixture.h"
#include "viewer/database/database_error.h"

namespace hoofline {
namespace {

using testing::CountingDatabase;
using testing::kJockeyFiles;
using testing::kTrainerFiles;
using testing::PersonSpec;
using testing::Requests;
using testing::WritePeople;

const std::string kNoName(48, '\x7F');

std::string Name16(const std::string& name) {
  return name.substr(0, 16);
}

class JockeyFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Main run 1..5, added run 6..7. Records 5 and 6 (the end of the main run and the start of
    // the added run) share the prefix "VEGA".
    WritePeople(files_, kJockeyFiles,
                {{"ALVAREZ J", 7, {}},
                 {"SMITH JANE", 0xC003, {}},  // bits 14 and 15 above the number
                 {"SMITH JOHN", 4, {}},
                 {"SMYTHE R", 5, {}},
                 {"VEGA A", 6, {}}},
                {{"VEGA B", 9, {}}, {"ZAPATA LONGNAMEOFTWENTY", 10, {}}});
    jockeys_.JockeyOpen(files_);
  }
  MemoryDatabase files_;
  Jockeys jockeys_;
};

TEST_F(JockeyFindTest, PrefixesAndAmbiguity) {
  struct Case {
    std::string prefix;
    std::uint32_t record;
    bool neighbourMatches;
    const char* found;  // the found record's name
  };
  const Case cases[] = {
      {"ALV", 1, false, "ALVAREZ J"},  // first record, only one match
      {"SMY", 4, false, "SMYTHE R"},   // only one name starts with it
      {"SMITH JO", 3, false, "SMITH JOHN"},
      {"smythe", 4, false, "SMYTHE R"},  // lower case
      {"VEGA", 5, true, "VEGA A"},       // neighbours across the end of the main run
      {"VEGA B", 6, false, "VEGA B"},    // added run
      {"ZAPATA LONGNAMEO", 7, false, "ZAPATA LONGNAMEOFTWENTY"},      // the very last record
      {"ZAPATA LONGNAMEOXXXX", 7, false, "ZAPATA LONGNAMEOFTWENTY"},  // only 16 characters count
  };
  for (const Case& c : cases) {
    const PersonFound found = jockeys_.Find(c.prefix);
    EXPECT_EQ(found.record, c.record) << c.prefix;
    EXPECT_EQ(found.neighbourMatches, c.neighbourMatches) << c.prefix;
    EXPECT_EQ(Name16(found.person.Name), Name16(std::string(c.found) + std::string(16, ' ')))
        << c.prefix;
  }
  // A prefix shared by two adjacent names: one of them, marked.
  const PersonFound smith = jockeys_.Find("SMITH");
  EXPECT_TRUE(smith.record == 2 || smith.record == 3) << smith.record;
  EXPECT_TRUE(smith.neighbourMatches);
  EXPECT_EQ(Name16(smith.person.Name).substr(0, 5), "SMITH");
}

TEST_F(JockeyFindTest, MissesGiveZero) {
  for (const std::string prefix : {"", "AAA", "SMITZ", "ZZZ", "B", "   "}) {
    const PersonFound found = jockeys_.Find(prefix);
    EXPECT_EQ(found.record, 0u) << prefix;
    EXPECT_FALSE(found.neighbourMatches) << prefix;
  }
}

TEST_F(JockeyFindTest, NamesByNumber) {
  EXPECT_EQ(Name16(jockeys_.JockeyName(4)), Name16("SMITH JOHN" + std::string(16, ' ')));
  EXPECT_EQ(jockeys_.JockeyName(4).size(), 48u);
  EXPECT_EQ(Name16(jockeys_.JockeyName(3)), Name16("SMITH JANE" + std::string(16, ' ')));
  PersonRecord jane;
  jockeys_.Read(2, jane);
  EXPECT_EQ(jane.Number, 0xC003);  // the number as stored
  EXPECT_EQ(Name16(jockeys_.JockeyName(0x4000 | 4)), Name16("SMITH JOHN" + std::string(16, ' ')));
  for (std::uint32_t none : {0u, 0x4000u, 8u, 1u}) {
    EXPECT_EQ(jockeys_.JockeyName(none), kNoName) << none;
  }
  EXPECT_THROW(jockeys_.JockeyName(11), DatabaseError);  // past the end of jockey.MAP
}

TEST_F(JockeyFindTest, ReadOfRecordZeroLeavesThePersonRecord) {
  PersonRecord person;
  person.Name = std::string(48, 'Q');
  person.Number = 77;
  jockeys_.Read(0, person);
  EXPECT_EQ(person.Name, std::string(48, 'Q'));
  EXPECT_EQ(person.Number, 77);
  jockeys_.Read(1, person);
  EXPECT_EQ(person.Name, "ALVAREZ J" + std::string(39, ' '));
  EXPECT_EQ(person.Number, 7);
  EXPECT_THROW(jockeys_.Read(8, person), DatabaseError);
}

TEST(TrainerStore, NumbersMaskedWith7FFF) {
  MemoryDatabase files;
  WritePeople(files, kTrainerFiles,
              {{"BAFFERT", 0x4005, {31, 32, 33}}, {"BROWN", 0x8006, {}}, {"CASSE", 0x7FFF, {40}}},
              {});
  Trainers trainers;
  trainers.TrainerOpen(files);
  // 0x4005 is trainer 0x4005 (bit 14 is part of a trainer number); 0x8005 masks to 5.
  EXPECT_EQ(Name16(trainers.TrainerName(0x4005)), Name16("BAFFERT" + std::string(16, ' ')));
  EXPECT_EQ(trainers.TrainerName(0x8005), kNoName);
  EXPECT_EQ(trainers.TrainerName(0x8006), trainers.TrainerName(6));
  EXPECT_EQ(Name16(trainers.TrainerName(6)), Name16("BROWN" + std::string(16, ' ')));
  EXPECT_EQ(Name16(trainers.TrainerName(0xFFFF)), Name16("CASSE" + std::string(16, ' ')));
  EXPECT_EQ(trainers.Find("CAS").record, 3u);
  EXPECT_FALSE(trainers.Find("CAS").neighbourMatches);
  EXPECT_EQ(trainers.Find("B").record, 2u);  // BROWN first, BAFFERT beside it
  EXPECT_TRUE(trainers.Find("B").neighbourMatches);
  EXPECT_EQ(trainers.HorseList(0x4005), (std::vector<std::uint32_t>{31, 32, 33}));
  EXPECT_EQ(trainers.HorseList(6), std::vector<std::uint32_t>{});
  EXPECT_EQ(trainers.HorseList(0x7FFF), std::vector<std::uint32_t>{40});
  for (const std::uint32_t number : {0x4005u, 6u, 0x7FFFu})
    EXPECT_EQ(trainers.HorseCount(number), trainers.HorseList(number).size()) << number;
  const std::uint32_t start = trainers.ListMapRead(0x4005) & 0xFFFF;
  EXPECT_EQ(trainers.ListIdxRead(start), 3u);
  EXPECT_EQ(trainers.ListIdxRead(start + 3), 33u);
}

TEST(TrainerStore, TrainerName5) {
  MemoryDatabase files;
  WritePeople(files, kTrainerFiles, {{"ASMUSSEN", 5, {}}}, {});
  Trainers trainers;
  trainers.TrainerOpen(files);
  EXPECT_EQ(Name16(trainers.TrainerName(0x8005)), Name16("ASMUSSEN" + std::string(16, ' ')));
}

TEST(PersonStore, HorseListCountPastTheFileIsAnError) {
  MemoryDatabase files;
  WritePeople(files, kJockeyFiles, {{"CRUZ", 1, {5, 6}}}, {});
  testing::PatchFile(files, "Jock.IDX", 4, {0xFF, 0xFF, 0, 0});  // ListCount 65535
  Jockeys jockeys;
  jockeys.JockeyOpen(files);
  EXPECT_THROW(jockeys.HorseList(1), DatabaseError);
  // The count alone meets the same error as the whole list.
  std::string listError;
  try {
    (void)jockeys.HorseList(1);
  } catch (const DatabaseError& e) {
    listError = e.what();
  }
  try {
    (void)jockeys.HorseCount(1);
    ADD_FAILURE() << "a count past the file was taken";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), listError);
  }
}

// A list that ends exactly at the end of Jock.IDX is whole; one record longer runs past it.
TEST(PersonStore, HorseCountChecksTheListAgainstTheFileAsHorseListDoes) {
  const auto write = [](MemoryDatabase& files) {
    WritePeople(files, kJockeyFiles, {{"CRUZ", 1, {5, 6}}, {"DIAZ", 2, {7}}}, {});
  };
  std::uint32_t start = 0;
  std::uint64_t records = 0;
  {
    MemoryDatabase files;
    write(files);
    Jockeys jockeys;
    jockeys.JockeyOpen(files);
    start = jockeys.ListMapRead(1) & 0xFFFF;
    records = jockeys.ListIdxFile().RecordCount();
  }
  const auto fits = static_cast<std::uint32_t>(records - start - 1);
  for (const std::uint32_t count : {fits, fits + 1}) {
    MemoryDatabase damaged;
    write(damaged);
    testing::PatchFile(damaged, "Jock.IDX", std::uint64_t{4} * start,
                       {static_cast<std::uint8_t>(count), 0, 0, 0});
    Jockeys jockeys;
    jockeys.JockeyOpen(damaged);
    if (count == fits) {
      EXPECT_EQ(jockeys.HorseCount(1), fits);
      EXPECT_EQ(jockeys.HorseList(1).size(), fits);
    } else {
      EXPECT_THROW((void)jockeys.HorseCount(1), DatabaseError);
      EXPECT_THROW((void)jockeys.HorseList(1), DatabaseError);
    }
  }
}

TEST(PersonStore, RunsReachingTwiceTheStartValueAreSearchedWhole) {
  // jockey.IDX start value 0x2000 reaches positions up to 0x3FFF. A main run of 0x4100 names and
  // an added run ending at 0x4180 must still find every name.
  auto nameOf = [](unsigned i) {
    std::string name = "AAAA";
    for (int k = 3; k >= 0; --k, i /= 26) name[k] = static_cast<char>('A' + i % 26);
    return name;
  };
  std::vector<PersonSpec> main, added;
  for (unsigned i = 0; i < 0x4100; ++i)
    main.push_back({nameOf(2 * i), static_cast<std::uint16_t>(1 + i % 0x3000), {}});
  for (unsigned i = 0; i < 0x80; ++i) added.push_back({nameOf(2 * i + 1), 1, {}});
  MemoryDatabase files;
  WritePeople(files, kJockeyFiles, main, added);
  Jockeys jockeys;
  jockeys.JockeyOpen(files);
  for (unsigned i : {0u, 1u, 0x1FFFu, 0x3FFEu, 0x3FFFu, 0x4000u, 0x40FFu}) {
    EXPECT_EQ(jockeys.Find(nameOf(2 * i)).record, i + 1) << i;
  }
  for (unsigned i : {0u, 0x7Fu}) {
    EXPECT_EQ(jockeys.Find(nameOf(2 * i + 1)).record, 0x4100 + i + 1) << i;
  }
  EXPECT_EQ(jockeys.Find(nameOf(1) + "Z").record, 0u);
}

// 300 jockeys, person i (1..300) in IDX record i: the records lie on three pages (1..127, 128..255
// and 256..300). jockey.MAP reaches number 300.
void WriteManyJockeys(const testing::FilesTarget& files) {
  std::vector<PersonSpec> main;
  for (unsigned i = 1; i <= 300; ++i) {
    std::string name = "JAAA";
    for (unsigned k = 3, v = i; k >= 1; --k, v /= 26) name[k] = static_cast<char>('A' + v % 26);
    main.push_back({name, static_cast<std::uint16_t>(i), {}});
  }
  WritePeople(files, kJockeyFiles, main, {});
}

// A name's IDX page is asked for once while the file is open, ahead of the name's reading; a
// number with no name in the file asks for nothing. The names read are the same.
TEST(PersonRequests, ANamesPageIsAskedForOnceWhileTheFileIsOpen) {
  MemoryDatabase files;
  WriteManyJockeys(files);
  Requests requests;
  const CountingDatabase counting(files, "jockey.IDX", requests);
  Jockeys jockeys;
  jockeys.JockeyOpen(counting);
  Jockeys plain;
  plain.JockeyOpen(files);

  struct Case {
    std::uint32_t number;
    bool asks;
  };
  const Case cases[] = {
      {5, true},       {5, false},             // asked for once
      {100, false},                            // the same page as 5
      {200, true},     {0x4000 | 200, false},  // flag bits above the mask: the same person
      {300, true},                             // the last record
      {0, false},      {301, false},           // no person 0; past the end of the MAP
      {0x3FFF, false},
  };
  for (const Case& c : cases) {
    const std::size_t before = requests.ranges.size();
    jockeys.PrefetchName(c.number);
    ASSERT_EQ(requests.ranges.size(), before + (c.asks ? 1 : 0)) << c.number;
    if (c.asks) {
      const std::uint32_t record = c.number & 0x3FFF;
      EXPECT_EQ(requests.ranges.back(),
                std::make_pair(std::uint64_t{32} * record, std::uint64_t{32}))
          << c.number;
    }
    if (c.number <= 300) {
      EXPECT_EQ(jockeys.JockeyName(c.number), plain.JockeyName(c.number)) << c.number;
    }
  }

  // Reopened, the store asks again.
  jockeys.JockeyOpen(counting);
  requests.ranges.clear();
  jockeys.PrefetchName(5);
  EXPECT_EQ(requests.ranges.size(), 1u);
}

// The MAP is asked for in one request, up to the last record that numbers reach (two bytes for
// every number the mask lets through; a mapped file cuts the request to its size), once while
// the file is open.
TEST(PersonRequests, TheMapIsAskedForWholeOnceWhileTheFileIsOpen) {
  struct Case {
    const testing::PersonFiles& files;
    std::uint64_t fileBytes;  // 0: as written for one person, number 7 (16 bytes)
    std::uint64_t bytes;
  };
  const Case cases[] = {
      {kJockeyFiles, 0, 2 * 0x4000},
      {kTrainerFiles, 0, 2 * 0x8000},
      {kJockeyFiles, 100000, 2 * 0x4000},  // longer than the numbers reach
      {kTrainerFiles, 100000, 2 * 0x8000},
  };
  for (const Case& c : cases) {
    MemoryDatabase files;
    WritePeople(files, c.files, {{"ADAMS", 7, {}}}, {});
    if (c.fileBytes != 0) {
      testing::Bytes map = *files.Find(c.files.map);
      map.resize(c.fileBytes, 0);
      testing::WriteFile(files, c.files.map, map);
    }
    Requests requests;
    const CountingDatabase counting(files, c.files.map, requests);
    auto expectOneRequest = [&](const PersonStore& store) {
      requests.ranges.clear();
      store.PrefetchMap();
      store.PrefetchMap();
      EXPECT_EQ(requests.ranges,
                (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, c.bytes}}))
          << c.files.map;
    };
    if (&c.files == &kJockeyFiles) {
      Jockeys jockeys;
      jockeys.JockeyOpen(counting);
      expectOneRequest(jockeys);
      jockeys.JockeyOpen(counting);  // reopened: asked again
      expectOneRequest(jockeys);
    } else {
      Trainers trainers;
      trainers.TrainerOpen(counting);
      expectOneRequest(trainers);
      trainers.TrainerOpen(counting);
      expectOneRequest(trainers);
    }
  }
}

// On files cut while they are mapped the requests raise nothing; the name read after them ends
// with the error it gives without them.
TEST(PersonRequests, RequestsOverFilesCutWhileTheyAreMappedRaiseNothing) {
  for (const char* cut : {"jockey.IDX", "jockey.MAP"}) {
    testing::TempFolder folder;
    WriteManyJockeys(folder.Path());
    Jockeys jockeys;
    jockeys.JockeyOpen(folder.Path());
    ASSERT_EQ(::truncate((folder.Path() + cut).c_str(), 0), 0);
    EXPECT_NO_THROW({
      jockeys.PrefetchMap();
      for (const std::uint32_t number : {5u, 200u, 300u, 301u, 0u}) jockeys.PrefetchName(number);
    }) << cut;
    const std::string changed = testing::InFolder(
        folder.Path(), std::string(cut) + " changed while it was being read; try again");
    std::string error;
    try {
      (void)jockeys.JockeyName(200);
    } catch (const DatabaseError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, changed) << cut;
  }
}

}  // namespace
}  // namespace hoofline
