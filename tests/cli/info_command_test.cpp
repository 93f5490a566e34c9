/*
 * Checks the summary that the info command prints after loading a database. One test compares the
 * whole output for a small hand-built database, others read a generated sample, and one copies the
 * small database over a sample. The last covers errors: 2 for bad arguments, 3 for a database that
 * cannot be loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixture_database.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace hoofline::cli_test {
namespace {

using fixture::Day;
using fixture::ProgramRun;
using fixture::RunHoofline;
using ::testing::HasSubstr;

// With a field of one, every start is a race of its own, so the races in a database equal the
// starts given to its horses. The added flag puts the race in the added run.
fixture::Start OneHorseRace(std::uint16_t day, unsigned track, unsigned race, bool added = false) {
  fixture::Start s;
  s.day = day;
  s.track = track;
  s.race = race;
  s.fieldSize = 1;
  s.added = added;
  return s;
}

// Writes four races on three days and returns the database folder, which lies inside dir. Horses
// are added out of name order, so finding BRAVO in the middle shows that the names are sorted.
std::string WriteSmallDatabase(const fixture::TempDir& dir) {
  fixture::FixtureDatabase db;
  db.AddTrainer("TRAINER ONE");
  db.AddTrainer("TRAINER TWO");
  // By name THREE comes before TWO, which makes this the second of three trainers. At 22
  // characters it is also long enough to show the cut to 16.
  db.AddTrainer("TRAINER THREE LONGNAME");
  db.AddJockey("JOCKEY A");
  db.AddJockey("JOCKEY B");
  // The newest race is the one in the added run, so the last day comes out right only if both runs
  // are looked at.
  db.AddHorse("CHARLIE", {}, {OneHorseRace(Day(2024, 1, 6), 2, 1, true)});
  db.AddHorse("ALPHA", {},
              {OneHorseRace(Day(2024, 1, 5), 2, 1), OneHorseRace(Day(2023, 12, 20), 2, 3)});
  db.AddHorse("BRAVO", {}, {OneHorseRace(Day(2024, 1, 5), 70, 2)});
  return db.Write(dir.File("Data"));
}

TEST(InfoCommand, PrintsWhatTheStartUpLoadFound) {
  fixture::TempDir dir;
  const std::string data = WriteSmallDatabase(dir);
  const ProgramRun run = RunHoofline({"info", "--data", data, "--today", "2024-01-10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The middle records: horse 3 div 2 + 1 = 2 (BRAVO), trainer 2 of 3 by name, jockey 2 of 2;
  // people's names are cut to 16 characters. Day rows: 6 Jan (added), 5 Jan, 20 Dec.
  EXPECT_EQ(run.out, "folder:          " + data +
                         "\n"
                         "sample data:     no\n"
                         "races:           4\n"
                         "horses:          3\n"
                         "trainers:        3\n"
                         "jockeys:         2\n"
                         "first day:       Wed 20-Dec-2023\n"
                         "last day:        Sat 06-Jan-2024\n"
                         "day rows:        3\n"
                         "horse:           BRAVO\n"
                         "trainer:         TRAINER THREE LO\n"
                         "jockey:          JOCKEY B\n");
}

TEST(InfoCommand, ReadsTheSampleDatabase) {
  fixture::TempDir dir;
  ASSERT_EQ(RunHoofline({"sample-db", dir.Path(), "--races", "1200", "--end", "2024-03-31"}).status,
            0);
  const ProgramRun run = RunHoofline({"info", "--data", dir.Path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("races:           1200\n"));
  EXPECT_THAT(run.out, HasSubstr("last day:        Sun 31-Mar-2024\n"));
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr("\x7f")));
  EXPECT_THAT(run.out, HasSubstr("folder:          " + dir.Path() + "\n"));
  EXPECT_THAT(
      run.out,
      HasSubstr("sample data:     yes, the generated sample written by hoofline sample-db\n"));
}

// The SAMPLE marker vouches only for the files it was written with: a delivery copied over the
// sample is the user's own data, marker or not.
TEST(InfoCommand, ADeliveryCopiedOverTheSampleIsNoLongerTheSample) {
  fixture::TempDir dir;
  const std::string sample = dir.File("Data");
  ASSERT_EQ(RunHoofline({"sample-db", sample, "--races", "300", "--end", "2024-03-31"}).status, 0);
  fixture::TempDir other;
  // The second database gets its own temporary folder, so the two sets of files meet only in the
  // copy below. That copy leaves SAMPLE out.
  const std::string own = WriteSmallDatabase(other);
  for (const char* name :
       {"CHART.MAP", "CHART.IDX", "HORSE.MAP", "HORSE.IDX", "jockey.MAP", "jockey.IDX", "Jock.MAP",
        "Jock.IDX", "trainer.MAP", "trainer.IDX", "Barn.MAP", "Barn.IDX"}) {
    std::filesystem::copy_file(own + "/" + name, sample + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The marker must still be there, or the "no" below could come from its absence instead of from
  // the changed files.
  ASSERT_TRUE(std::filesystem::exists(sample + "/SAMPLE"));
  const ProgramRun run = RunHoofline({"info", "--data", sample, "--today", "2024-01-10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("sample data:     no\n"));
  EXPECT_THAT(run.out, HasSubstr("races:           4\n"));
}

TEST(InfoCommand, BadArgumentsAndDatabaseErrors) {
  fixture::TempDir dir;
  // The folder dir.Path() holds no database, yet the rows using it expect 2 and not 3: arguments
  // are judged before the database is opened. Only the last row gets as far as the load.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* message;
  } table[] = {
      {{"info", "--data", dir.Path(), "--today", "2024-13-01"},
       2,
       "hoofline info: --today wants a date YYYY-MM-DD"},
      {{"info", "--data"}, 2, "hoofline info: --data needs a value"},
      {{"info", "--data", dir.Path(), "extra"}, 2, "hoofline info: unexpected extra"},
      {{"info", "--color"}, 2, "hoofline info: unknown option --color"},
      {{"info", "--data", dir.File("missing")}, 3, "CHART.MAP"},
  };
  for (const auto& row : table) {
    const ProgramRun run = RunHoofline(row.args);
    EXPECT_EQ(run.status, row.status) << row.message;
    EXPECT_EQ(run.out, "") << row.message;
    EXPECT_THAT(run.err, HasSubstr(row.message));
    if (row.status == 2) {
      EXPECT_THAT(run.err, HasSubstr("usage: hoofline info"));
    }
  }
}

}  // namespace
}  // namespace hoofline::cli_test
