// `hoofline combos` and `hoofline days`, run as a user runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/store_fixture.h"
#include "viewer/database/tracks.h"

namespace hoofline {
namespace {

using combos_test::Options;
using combos_test::StartOn;
using fixture::Lines;
using fixture::ProgramRun;

// Each test runs the program on a small database written afresh by SetUp: one trainer with three
// horses, one with none, and two jockeys. The tests pin exit statuses as well as text: 1 when what
// was asked for is not found, 2 for wrong arguments, 3 when the database cannot be read.
class CliCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto smith = fx_.AddTrainer("SMITH JANE");
    fx_.AddTrainer("SMALL BOB");  // no horses
    const auto ortiz = fx_.AddJockey("ORTIZ IRAD");
    fx_.AddJockey("VELAZQUEZ JOHN", false, 12);  // jockey.MAP reaches 12; entry 9 is 0
    const auto day1 = fixture::Day(2024, 3, 9), day2 = fixture::Day(2024, 3, 2);
    // The birth years 2021, 2020 and 2019 give the ages 3, 4 and 5 that the tests expect, which is
    // why runs that check ages pass a --today in 2024.
    const auto bravo = fx_.AddHorse("BRAVO", Options(smith, ortiz, 2021), {StartOn(day1, 2, 1, 1)});
    const auto charlie =
        fx_.AddHorse("CHARLIE", Options(smith, 9, 2020, true), {StartOn(day2, 5, 12, 1)});
    const auto alpha = fx_.AddHorse("ALPHA", Options(smith, ortiz, 2019), {StartOn(day2, 2, 3, 2)});
    // back() is ALPHA only while this directly follows its AddHorse call.
    fx_.World().horses.back().jockey = 0;  // ALPHA's record names no jockey
    // These lists are set by hand and fix the order of the rows: BRAVO, CHARLIE, ALPHA. The
    // jockey's list names BRAVO alone, although ALPHA was added with the same jockey.
    fx_.World().trainers[0].horses = std::vector<std::uint32_t>{bravo, charlie, alpha};
    fx_.World().trainers[1].horses = std::vector<std::uint32_t>{};
    fx_.World().jockeys[0].horses = std::vector<std::uint32_t>{bravo};
    // Written last, so that the changes made to World() above reach the files.
    data_ = fx_.Write(dir_.File("Data"));
  }
  ProgramRun Hoofline(const std::vector<std::string>& args) { return fixture::RunHoofline(args); }

  fixture::TempDir dir_;
  fixture::FixtureDatabase fx_;
  std::string data_;
};

// The lower-case "smi" must find SMITH JANE and pass over SMALL BOB, which parts from it at the
// third letter.
TEST_F(CliCommandsTest, TrainerListInListOrder) {
  const ProgramRun run =
      Hoofline({"combos", "--data", data_, "--today", "2024-06-01", "trainer", "smi"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // A fatal check, because the lines are indexed below: a title, three horses and the selection.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Trainer =  SMITH JANE      ");
  EXPECT_EQ(lines[1], " 3^ BRAVO                 ortiz irad        09Mar24- 1Aqu  1");
  // Jockey 9 is unknown: 16 characters of code 127, shown as the house glyph.
  std::string house;
  // The glyph takes three bytes in UTF-8, so these 16 columns are 48 bytes, and byte offsets
  // beyond the partner do not match columns in this row.
  for (int i = 0; i < 16; ++i) house += "\xe2\x8c\x82";
  EXPECT_EQ(lines[2], " 4+ CHARLIE               " + house + "  02Mar24-12" + TrackCode(5) + "  1");
  // The comparison stops at column 26, where the partner begins, as ALPHA has no jockey.
  EXPECT_EQ(lines[3].substr(0, 26), " 5^ ALPHA                 ");
  // Rows count from 0, so this is CHARLIE.
  EXPECT_EQ(lines[4], "selected: 1");
}

TEST_F(CliCommandsTest, FiltersStatisticsAndCsv) {
  const std::vector<std::string> base = {"combos",     "--data",  data_, "--today",
                                         "2024-06-01", "trainer", "smi"};
  // Each call extends its own copy of `base`, so the options of one run do not leak into the next.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    return Hoofline(args);
  };
  // Colts: CHARLIE alone; the selection goes to the nearest shown line.
  const ProgramRun colts = with({"--filter", "colts", "--stats"});
  ASSERT_EQ(colts.status, 0) << colts.err;
  const std::vector<std::string> lines = Lines(colts.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(0, 12), " 4+ CHARLIE ");
  // CHARLIE was row 1 of the full list and is row 0 of the filtered one.
  EXPECT_EQ(lines[2], "selected: 0");
  EXPECT_EQ(lines[3], "1 horses  1 starts  1 wins  100%  top-3 100%");
  EXPECT_EQ(lines[4].substr(0, 5), "with ");

  // Two names of one --filter are ticked together: fillies who won, BRAVO.
  const ProgramRun csv = with({"--filter", "fillies,1win", "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The whole output is compared, so a title or a "selected" line among the CSV rows would fail
  // here. Unlike the listing, the CSV has unpadded fields and an ISO date.
  EXPECT_EQ(csv.out,
            "age,sex mark,horse,partner,last start date,race,track code,entry,career starts,"
            "career wins\n3,^,BRAVO,ortiz irad,2024-03-09,1,Aqu,1,1,1\n");

  // One unknown name spoils the whole list, even beside the valid "colts", and the message must
  // offer the names that are accepted.
  const ProgramRun bad = with({"--filter", "colts,grass"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("colts fillies 2yo 3yo 4up dirt turf short long maiden 1win 2wins open "
                         "track partner"),
            std::string::npos);
}

TEST_F(CliCommandsTest, SortAndMark) {
  // This run also covers the "--today=" spelling and a mark typed in lower case.
  const ProgramRun run = Hoofline({"combos", "--data", data_, "--today=2024-06-01", "trainer",
                                   "SMITH J", "--sort", "horse", "--mark", "charlie"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(4, 5), "ALPHA");
  EXPECT_EQ(lines[2].substr(4, 5), "BRAVO");
  EXPECT_EQ(lines[3].substr(4, 7), "CHARLIE");
  EXPECT_EQ(lines[4], "selected: 2");  // preselected as the marked horse, followed by the sort

  // "S" fits both trainers. CHARLIE is in SMITH JANE's list alone and an unknown mark ends with
  // status 1, so status 0 shows that her list was the one opened. The order of the rows is not
  // checked here.
  const ProgramRun date = Hoofline({"combos", "--data", data_, "--today", "2024-06-01", "trainer",
                                    "S", "--sort=date", "--mark", "CHARLIE"});
  ASSERT_EQ(date.status, 0) << date.err;
  const std::vector<std::string> byDate = Lines(date.out);
  EXPECT_EQ(byDate[0].substr(0, 11), "Trainer =  ");
}

TEST_F(CliCommandsTest, JockeyAndEmptyList) {
  const ProgramRun jockey =
      Hoofline({"combos", "--data", data_, "--today", "2024-06-01", "jockey", "ORT"});
  ASSERT_EQ(jockey.status, 0) << jockey.err;
  const std::vector<std::string> lines = Lines(jockey.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Jockey =  ORTIZ IRAD      ");
  // For a jockey the partner column holds the trainer, in lower case and padded to 16 characters.
  EXPECT_EQ(lines[1].substr(26, 16), "smith jane      ");
  EXPECT_EQ(lines[2], "selected: 0");

  const ProgramRun empty =
      Hoofline({"combos", "--data", data_, "--today", "2024-06-01", "trainer", "SMAL"});
  ASSERT_EQ(empty.status, 0) << empty.err;
  // An empty list is a success, with -1 for no selection. The name in the title is padded to 16
  // characters too.
  EXPECT_EQ(empty.out, "Trainer =  SMALL BOB       \nselected: -1\n");
}

TEST_F(CliCommandsTest, FailuresAndTheirExitStatus) {
  const ProgramRun nobody = Hoofline({"combos", "--data", data_, "trainer", "ZZ"});
  EXPECT_EQ(nobody.status, 1);
  EXPECT_TRUE(nobody.out.empty());
  EXPECT_NE(nobody.err.find("ZZ"), std::string::npos);

  // The trainer is found here but the marked horse is not, which counts as not found rather than
  // as a usage error.
  EXPECT_EQ(Hoofline({"combos", "--data", data_, "trainer", "S", "--mark", "NO SUCH"}).status, 1);

  // Missing, surplus and unknown words, an option without its value, and dates that have the right
  // form but do not exist, such as month 13 or 30 February.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"combos"},
           {"combos", "--data", data_, "owner", "S"},
           {"combos", "--data", data_, "trainer"},
           {"combos", "--data", data_, "trainer", "S", "extra"},
           {"combos", "--data", data_, "trainer", "S", "--sort", "speed"},
           {"combos", "--data", data_, "--today", "2024-13-01", "trainer", "S"},
           {"combos", "--data", data_, "trainer", "S", "--mark"},
           {"combos", "--colour", "trainer", "S"},
           {"days", "--data", data_, "x"},
           {"days", "--data", data_, "0", "1"},
           {"days", "--data", data_, "2024-02-30"},
           {"days", "--sort", "date"},
       }) {
    const ProgramRun run = Hoofline(bad);
    // The last word of the command is printed to tell which case failed, since the loop goes on
    // after a failure.
    EXPECT_EQ(run.status, 2) << bad.back() << "\n" << run.err;
    EXPECT_NE(run.err.find("usage"), std::string::npos);
  }

  // The arguments are valid this time, so the status can come only from the folder, which was
  // never made.
  EXPECT_EQ(Hoofline({"combos", "--data", dir_.File("nothing"), "trainer", "S"}).status, 3);
  EXPECT_EQ(Hoofline({"days", "--data", dir_.File("nothing")}).status, 3);
}

TEST_F(CliCommandsTest, DaysAndTrackRows) {
  const ProgramRun days = Hoofline({"days", "--data", data_});
  ASSERT_EQ(days.status, 0) << days.err;
  // The newest day comes first, and the two starts of 2 March share one line.
  EXPECT_EQ(days.out, "Sat 09-Mar-2024\nSat 02-Mar-2024\n");

  // The tracks of line 1, without the window's hyphen rows; a date gives the same.
  const ProgramRun tracks = Hoofline({"days", "--data", data_, "1"});
  ASSERT_EQ(tracks.status, 0) << tracks.err;
  EXPECT_EQ(Lines(tracks.out), (std::vector<std::string>{TrackName(2), TrackName(5)}));
  const ProgramRun byDate = Hoofline({"days", "--data", data_, "2024-03-02"});
  ASSERT_EQ(byDate.status, 0) << byDate.err;
  EXPECT_EQ(byDate.out, tracks.out);
  EXPECT_EQ(Lines(Hoofline({"days", "--data", data_, "2024-03-09"}).out),
            std::vector<std::string>{TrackName(2)});

  // A real date without charts gives status 1, whereas the impossible 2024-02-30 gives 2 in the
  // test above.
  const ProgramRun noCharts = Hoofline({"days", "--data", data_, "2024-03-03"});
  EXPECT_EQ(noCharts.status, 1);
  EXPECT_NE(noCharts.err.find("Sun 03-Mar-2024"), std::string::npos) << noCharts.err;

  // With two days listed, 1 is the last line, so 2 is the first number past the end.
  const ProgramRun beyond = Hoofline({"days", "--data", data_, "2"});
  EXPECT_EQ(beyond.status, 1);
  EXPECT_TRUE(beyond.out.empty());
}

}  // namespace
}  // namespace hoofline
