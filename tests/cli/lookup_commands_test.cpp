// The CLI's look-ups: horses, trainers, jockeys, tracks and races, and the notice of combos
// for a prefix several people share, run as a user runs them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dbwriter/database_image.h"
#include "tests/support/program_run.h"
#include "tests/support/store_fixture.h"
#include "viewer/database/tracks.h"

namespace hoofline {
namespace {

using combos_test::Options;
using combos_test::StartOn;
using fixture::Lines;
using fixture::ProgramRun;

// Writes a fresh database to disk for each test, since the program under test runs as a process of
// its own and can share nothing in memory. The tests count on the exact names, days and list
// lengths set here, so a change in SetUp moves many expected values.
class LookupCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto smith = fx_.AddTrainer("SMITH JANE");
    fx_.AddTrainer("SMALL BOB");
    fx_.AddTrainer("SMART AL", true);  // in the added run
    const auto ortiz = fx_.AddJockey("ORTIZ IRAD");
    const auto day = fixture::Day(2024, 3, 9);
    // Sixty horses ROCK AA .. ROCK CH, and two more in HORSE.IDX's added run: more than one
    // halving step's worth, so a search landing in the middle would miss some.
    std::vector<std::uint32_t> rocks;
    // The two letters count in base 26: 0 gives AA, 27 gives BB and 59 gives CH.
    for (int i = 0; i < 60; ++i) {
      const std::string name =
          std::string("ROCK ") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
      // The days run from 100 to 41 days before 9 March 2024, that is from 30 November to 28
      // January. None of these horses runs on 9 March itself, which the tests of one day's tracks
      // and races rely on.
      rocks.push_back(fx_.AddHorse(name, Options(smith, ortiz, 2020),
                                   {StartOn(static_cast<std::uint16_t>(day - 100 + i), 2, 1, 1)}));
    }
    auto added = Options(smith, ortiz, 2019, true);
    added.added = true;
    // The newer start stands first. The horse listing is expected to show its day and track, with
    // 2 as the number of starts.
    fx_.AddHorse("ROCK ABA", added, {StartOn(day, 2, 2, 1), StartOn(day - 7, 5, 4, 2)});
    fx_.AddHorse("ROCKET", added);  // never ran
    fx_.AddHorse("BRAVO", Options(smith, ortiz, 2021), {StartOn(day, 5, 3, 1)});
    // The lists are set by hand, in the order the people were added: 60 horses for SMITH JANE,
    // none for SMALL BOB, two for SMART AL and one for the jockey. The look-ups print these
    // lengths. They do not count the horses that name the person, as smith is also given to ROCK
    // ABA, ROCKET and BRAVO and is still expected to show 60.
    fx_.World().trainers[0].horses = rocks;
    fx_.World().trainers[1].horses = std::vector<std::uint32_t>{};
    fx_.World().trainers[2].horses = std::vector<std::uint32_t>{rocks[0], rocks[1]};
    fx_.World().jockeys[0].horses = std::vector<std::uint32_t>{rocks[0]};
    data_ = fx_.Write(dir_.File("Data"));
  }
  ProgramRun Hoofline(std::vector<std::string> args) {
    // The option goes in right after the command word, so args must hold at least that word. A run
    // against another folder has to call fixture::RunHoofline itself.
    args.insert(args.begin() + 1, {"--data", data_});
    return fixture::RunHoofline(args);
  }

  fixture::TempDir dir_;
  fixture::FixtureDatabase fx_;
  std::string data_;
};

TEST_F(LookupCommandsTest, HorsesListsEveryMatchOfBothRunsInNameOrder) {
  const ProgramRun run = Hoofline({"horses", "--today", "2024-06-01", "rock"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // The sixty, ROCK ABA and ROCKET match; BRAVO does not. The prefix is given in lower case and
  // still finds them.
  ASSERT_EQ(lines.size(), 62u);
  // The ages follow from the year of --today: 2024 less 2020 is 4, and 2024 less 2019 is 5 for the
  // added horses. Without a fixed --today these rows would change with the calendar.
  EXPECT_EQ(lines[0], "ROCK AA                   4^ 30Nov23 Aqu    1");
  EXPECT_EQ(lines[1].substr(0, 24), "ROCK AB                 ");
  // The added run's horses stand in name order among the others.
  EXPECT_EQ(lines[2], "ROCK ABA                  5+ 09Mar24 Aqu    2");
  // ROCK CH is number 59 counted from 0, moved on to 60 by ROCK ABA. ROCKET comes after it because
  // a space sorts before a letter.
  EXPECT_EQ(lines[60].substr(0, 7), "ROCK CH");
  EXPECT_EQ(lines[61], "ROCKET                    5+        -       0");

  // ROCK B matches the 26 horses from BA to BZ, and the limit keeps the first three in name order.
  // The option may also follow the prefix.
  const ProgramRun limited = Hoofline({"horses", "ROCK B", "--limit", "3"});
  ASSERT_EQ(limited.status, 0) << limited.err;
  const std::vector<std::string> three = Lines(limited.out);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].substr(0, 7), "ROCK BA");
  EXPECT_EQ(three[2].substr(0, 7), "ROCK BC");
}

TEST_F(LookupCommandsTest, TrainersAndJockeysWithTheirHorseCounts) {
  const ProgramRun trainers = Hoofline({"trainers", "SM"});
  ASSERT_EQ(trainers.status, 0) << trainers.err;
  // Names are padded to 32 columns and counts are set to the right in six. SMART AL, from the
  // added run, stands between the two others.
  EXPECT_EQ(Lines(trainers.out), (std::vector<std::string>{
                                     std::string("SMALL BOB") + std::string(23, ' ') + "     0",
                                     std::string("SMART AL") + std::string(24, ' ') + "     2",
                                     std::string("SMITH JANE") + std::string(22, ' ') + "    60"}));
  const ProgramRun jockeys = Hoofline({"jockeys", "ortiz i"});
  ASSERT_EQ(jockeys.status, 0) << jockeys.err;
  EXPECT_EQ(Lines(jockeys.out),
            std::vector<std::string>{std::string("ORTIZ IRAD") + std::string(22, ' ') + "     1"});
}

// The error of a command that met a record past the end of a file of `records` records.
std::string PastTheEndError(const std::string& command, const std::string& folder,
                            const std::string& file, const std::string& records) {
  // Records are numbered from 0, so the first number past the end equals the count: a file of 100
  // records gives "record 100 is past the end of the file (100 records)".
  return "hoofline " + command + ": " + folder + ": " + file + ": record " + records +
         " is past the end of the file (" + records + " records)\n";
}

// A list count that runs past the end of its file: the count is not taken for the list, the
// command ends on the clear error naming the file, and nothing is listed.
TEST_F(LookupCommandsTest, AListCountPastItsFileIsADatabaseError) {
  struct Case {
    const char* command;
    const char* prefix;
    const char* listFile;
    bool trainer;
  };
  // SM also matches two trainers whose lists are sound. Standard output must stay empty there too,
  // so no row may be printed before the counts of all matches are read.
  const Case cases[] = {{"trainers", "SM", "Barn.IDX", true},
                        {"trainers", "SMITH", "Barn.IDX", true},
                        {"jockeys", "ORTIZ", "Jock.IDX", false}};
  for (const Case& c : cases) {
    // Each case starts from a newly built image, so the damage of one does not carry over to the
    // next.
    dbwriter::DatabaseImage image = fx_.Build();
    const std::uint32_t start =
        c.trainer ? image.layout.trainerListStart.at(0) : image.layout.jockeyListStart.at(0);
    // The list start is a record number and records are four bytes long, hence the factor of 4.
    // The first record of a list is its count, and these bytes read as little-endian make it
    // 2147483647, far more than the file holds.
    image.Patch(c.listFile, std::size_t{4} * start, {0xFF, 0xFF, 0xFF, 0x7F});
    const std::string damaged = dir_.File(std::string("Damaged-") + c.command);
    dbwriter::WriteDatabaseFiles(image, damaged);
    const std::string records = std::to_string(image.Bytes(c.listFile).size() / 4);
    const ProgramRun run = fixture::RunHoofline({c.command, "--data", damaged, c.prefix});
    EXPECT_EQ(run.status, 3) << c.command << " " << c.prefix;
    EXPECT_EQ(run.out, "") << c.command << " " << c.prefix;
    EXPECT_EQ(run.err, PastTheEndError(c.command, damaged, c.listFile, records))
        << c.command << " " << c.prefix;
  }
}

TEST_F(LookupCommandsTest, CombosTellsOfTheOthersSharingThePrefix) {
  const ProgramRun shared = Hoofline({"combos", "trainer", "SM"});
  ASSERT_EQ(shared.status, 0) << shared.err;
  const std::vector<std::string> notice = Lines(shared.err);
  // One heading line, then one line for each of the three trainers.
  ASSERT_EQ(notice.size(), 4u) << shared.err;
  EXPECT_EQ(
      notice[0],
      "hoofline combos: 3 trainers' names begin with \"SM\"; the list is of the one marked *");
  // The list shown is of the person the picker's search found, and that one is marked.
  const std::string caption = Lines(shared.out)[0];
  int marked = 0;
  for (std::size_t i = 1; i < notice.size(); ++i) {
    // Searching backwards from position 0 tests only the start of the line. Once the two marker
    // characters are cut off, the rest must appear in the caption, which ties the marked person to
    // the list really shown.
    if (notice[i].rfind("* ", 0) != 0) continue;
    ++marked;
    EXPECT_NE(caption.find(notice[i].substr(2)), std::string::npos) << caption;
  }
  EXPECT_EQ(marked, 1);

  // SMI fits SMITH JANE alone, so there is nothing to tell and standard error stays empty.
  const ProgramRun single = Hoofline({"combos", "trainer", "SMI"});
  ASSERT_EQ(single.status, 0) << single.err;
  EXPECT_EQ(single.err, "");
}

TEST_F(LookupCommandsTest, TracksAndRacesOfADay) {
  const ProgramRun all = Hoofline({"tracks"});
  ASSERT_EQ(all.status, 0) << all.err;
  const std::vector<std::string> table = Lines(all.out);
  bool aqueduct = false;
  for (const std::string& line : table) {
    aqueduct = aqueduct || line == "Aqu  Aqueduct";
    EXPECT_EQ(line.find("---"), std::string::npos) << line;  // the table's filler entry
  }
  EXPECT_TRUE(aqueduct);
  EXPECT_EQ(table.size(), 99u);  // tracks 1 to 99; the entries from 100 on have no name

  const ProgramRun day = Hoofline({"tracks", "--day", "2024-03-09"});
  ASSERT_EQ(day.status, 0) << day.err;
  const std::vector<std::string> two = Lines(day.out);
  // Only ROCK ABA at track 2 and BRAVO at track 5 run on this day.
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], "Aqu  Aqueduct");
  EXPECT_EQ(two[1].substr(0, 3), TrackCode(5));

  const ProgramRun races = Hoofline({"races", "--day", "2024-03-09", "aqu"});
  ASSERT_EQ(races.status, 0) << races.err;
  const std::vector<std::string> lines = Lines(races.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 11), " 2  6.0f   ");
  // Columns 11 to 15 lie between the two checks and are left open.
  EXPECT_EQ(lines[0].substr(16), " 8  ROCK ABA");
}

TEST_F(LookupCommandsTest, NotFoundAndBadArguments) {
  // These are well-formed questions with no answer, so the status is 1 and not 2. SMITH is a
  // trainer and must not turn up among the jockeys, 10 March is the day after the last race, and a
  // track code that does not exist counts as not found.
  for (const std::vector<std::string>& none : std::vector<std::vector<std::string>>{
           {"horses", "ZEBRA"},
           {"trainers", "ZZ"},
           {"jockeys", "SMITH"},
           {"tracks", "--day", "2024-03-10"},
           {"races", "--day", "2024-03-10", "Aqu"},
           {"races", "--day", "2024-03-09", "QQQ"},
       }) {
    const ProgramRun run = Hoofline(none);
    EXPECT_EQ(run.status, 1) << none[0] << " " << none.back();
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_NE(Hoofline({"horses", "ZEBRA"}).err.find("\"ZEBRA\""), std::string::npos);

  // These fail on their form: a missing or surplus word, a limit of 0 or one that is no number, or
  // a date in the wrong shape. The usage shown must be that of the command given, not the general
  // one.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"horses"},
           {"horses", "ROCK", "AA"},
           {"horses", "ROCK", "--limit", "0"},
           {"trainers", "SM", "--limit", "x"},
           {"jockeys"},
           {"tracks", "Aqu"},
           {"tracks", "--day", "9 March"},
           {"races", "Aqu"},
           {"races", "--day", "2024-03-09"},
       }) {
    const ProgramRun run = Hoofline(bad);
    EXPECT_EQ(run.status, 2) << bad[0] << " " << bad.back() << "\n" << run.err;
    EXPECT_NE(run.err.find("usage: hoofline " + bad[0]), std::string::npos) << run.err;
  }
  EXPECT_EQ(fixture::RunHoofline({"horses", "--data", dir_.File("nothing"), "A"}).status, 3);
}

}  // namespace
}  // namespace hoofline
