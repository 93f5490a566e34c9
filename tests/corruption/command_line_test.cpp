// The `hoofline` program with hostile argument vectors and damaged databases: bad arguments are
// clear usage errors with exit status 2, database damage is the load's or the command's error
// message with exit status 3, and nothing ends on a signal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/corruption/damage_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace hoofline::corruption {
namespace {

using dbwriter::DatabaseImage;
using fixture::ProgramRun;
using fixture::RunHoofline;

// Each vector goes to the real program and must end the same way: status 2, an error line and the
// usage on standard error, nothing on standard output and no folder made.
TEST(CommandLine, BadArgumentVectorsAreUsageErrors) {
  fixture::TempDir scratch;
  const std::string out = scratch.File("never");  // a folder no bad command may create
  // Long enough to overrun a fixed buffer, yet below the 128 KiB that Linux usually allows for a
  // single argument, so it does reach the program.
  const std::string huge(100000, 'A');
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"nonsense"},
      {"-x"},
      {"--data", "somewhere"},
      {"SHOW", "ALPHA"},
      {"show"},
      {"show", "--data"},
      {"show", "--data=", "ALPHA"},
      {"show", "--today", "2024-13-01", "ALPHA"},
      {"show", "--today=2024-02-30", "ALPHA"},
      {"show", "--today", "1900-01-01", "ALPHA"},
      {"show", "--today", "2200-01-01", "ALPHA"},
      {"show", "--today", "20240101", "ALPHA"},
      {"show", "--today", std::string(5000, '9'), "ALPHA"},
      {"show", "--view", "4", "ALPHA"},
      {"show", "--view", "-1", "ALPHA"},
      {"show", "--view", "\xFF", "ALPHA"},
      {"show", "--view", "1", "--view", "2", "ALPHA"},
      {"show", "--bogus", "ALPHA"},
      {"show", "ALPHA", "sideways"},
      {"show", "ALPHA", ""},
      {"show", huge, "x"},
      {"info", "extra"},
      {"info", "--today"},
      {"info", "--today", "tomorrow"},
      {"info", "--data"},
      {"info", "--data", "a", "--data", "b"},
      {"info", "--help=yes"},
      {"combos"},
      {"combos", "horse", "A"},
      {"combos", "trainer"},
      {"combos", "trainer", "A", "extra"},
      {"combos", "trainer", "A", "--sort", "size"},
      {"combos", "jockey", "A", "--mark"},
      {"days", "x"},
      {"days", "1", "2"},
      {"days", "-1"},
      {"days", "99999999999999999999999"},
      {"days", "--data"},
      {"sample-db"},
      {"sample-db", out, "extra"},
      {"sample-db", out, "--seed", "x"},
      {"sample-db", out, "--seed", "99999999999999999999999"},
      {"sample-db", out, "--races", "0"},
      {"sample-db", out, "--races", "-5"},
      {"sample-db", out, "--races", "99999999999999999999999"},
      {"sample-db", out, "--end", "2024-02-30"},
      {"sample-db", out, "--end", ""},
  };
  for (const std::vector<std::string>& args : cases) {
    // The arguments as a failure message shows them, each cut to 40 characters so that the huge
    // one does not flood the log.
    std::string shown;
    for (const std::string& a : args) shown += " [" + a.substr(0, 40) + "]";
    const ProgramRun run = RunHoofline(args);
    EXPECT_EQ(run.signal, 0) << shown;
    EXPECT_EQ(run.status, 2) << shown << "\n" << run.err;
    // rfind with position 0 asks whether the text starts with the program's name, so the error
    // comes before the usage.
    EXPECT_EQ(run.err.rfind("hoofline", 0), 0u) << shown << "\n" << run.err;
    EXPECT_NE(run.err.find("usage: hoofline"), std::string::npos) << shown << "\n" << run.err;
    EXPECT_TRUE(run.out.empty()) << shown;
    // The scratch folder is shared by all the cases: a folder left by one sample-db command would
    // make each later case fail here too.
    EXPECT_FALSE(std::filesystem::exists(out)) << shown;
  }
}

// Help that was asked for goes to standard output with status 0, where the errors above use
// standard error and status 2.
TEST(CommandLine, HelpIsNoError) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"show", "--help"}, {"info", "--help"}}) {
    const ProgramRun run = RunHoofline(args);
    EXPECT_EQ(run.status, 0) << args.back();
    EXPECT_NE(run.out.find("usage: hoofline"), std::string::npos) << args.back();
  }
}

// One way to damage the database, the command to run on it and the ending expected.
struct DamagedRun {
  std::string what;
  std::function<void(DatabaseImage&, const DamageWorld&)> damage;
  std::vector<std::string> args;  // after "--data DIR --today D" for commands that take them
  int status;
  // A part of standard error (empty: nothing on standard error); {data} stands for the folder.
  std::string message;
};

TEST(CommandLine, DamagedDatabasesEndWithTheErrorAndStatusThree) {
  // Changes nothing. Its row shows that a sound database passes the same steps without an error.
  const auto none = [](DatabaseImage&, const DamageWorld&) {};
  const std::vector<DamagedRun> runs = {
      {"CHART.MAP empty",
       [](DatabaseImage& i, const DamageWorld&) { i.Resize("CHART.MAP", 0); },
       {"show", "ALPHA"},
       3,
       "hoofline show: {data}: CHART.MAP: the file is too short for its header record (0 bytes, 8 "
       "needed)\n"},
      {"HORSE.IDX missing",
       [](DatabaseImage& i, const DamageWorld&) { i.files.erase("HORSE.IDX"); },
       {"show", "ALPHA"},
       3,
       "hoofline show: {data}: HORSE.IDX: No such file or directory\n"},
      {"JockeyRecord past the end",
       [](DatabaseImage& i, const DamageWorld& w) { PutLe16(i, "jockey.MAP", 2 * w.j1, 0xFFFF); },
       {"show", "ALPHA"},
       3,
       "hoofline show: {data}: jockey.IDX: record 65535 is past the end of the file (4 records)\n"},
      {"Starters 255 in the last race",
       [](DatabaseImage& i, const DamageWorld&) {
         // The highest header record belongs to the last race in the file. Byte 28 of that 32-byte
         // record holds the number of starters, and 255 of them reach past the end.
         const auto& headers = i.layout.raceHeaderRecord;
         const std::uint32_t last = *std::max_element(headers.begin(), headers.end());
         i.Bytes("CHART.IDX").at(32 * last + 28) = 255;
       },
       {"show", "YANKEE", "down"},
       3,
       "hoofline show: {data}: CHART.IDX: record "},
      {"a career that loops",
       [](DatabaseImage& i, const DamageWorld& w) {
         // Finds ALPHA's newest start, then copies its own key (bytes 0 to 3) over its link to the
         // previous start (bytes 4 to 7). The career now leads from this start back to itself, yet
         // the command must finish with status 0.
         const std::size_t race = w.RaceIndex(DamageWorld::kCardDay, 5);
         std::size_t at = 0;
         const auto& starters = w.fixture.World().races[race].starters;
         for (std::size_t k = 0; k < starters.size(); ++k) {
           if (starters[k].horse == w.alpha) at = 32 * i.layout.StarterRecord(race, k);
         }
         PutBe32(i, "CHART.IDX", at + 4, Be32(i, "CHART.IDX", at));
       },
       {"show", "ALPHA", "down", "down", "left", "right", "up"},
       0,
       ""},
      {"Barn.MAP empty",
       [](DatabaseImage& i, const DamageWorld&) { i.Resize("Barn.MAP", 0); },
       {"combos", "trainer", "TRAINER ONE"},
       3,
       "hoofline combos: {data}: Barn.MAP: record 1 is past the end of the file (0 records)\n"},
      {"CHART.MAP empty (info)",
       [](DatabaseImage& i, const DamageWorld&) { i.Resize("CHART.MAP", 0); },
       {"info"},
       3,
       "hoofline info: {data}: CHART.MAP: the file is too short"},
      {"undamaged", none, {"show", "ALPHA", "down", "left", "right"}, 0, ""},
  };
  for (const DamagedRun& r : runs) {
    // World, image and folder are made anew for each row, so no damage carries over to the next.
    DamageWorld world;
    DatabaseImage image = world.fixture.Build();
    r.damage(image, world);
    fixture::TempDir dir;
    dbwriter::WriteDatabaseFiles(image, dir.File("Data"));
    // The options go between the command and the rest: {"show", "ALPHA"} becomes show --data DIR
    // --today 2024-02-04 ALPHA.
    std::vector<std::string> args = {r.args.front(), "--data", dir.File("Data"), "--today",
                                     "2024-02-04"};
    args.insert(args.end(), r.args.begin() + 1, r.args.end());
    const ProgramRun run = RunHoofline(args);
    EXPECT_EQ(run.signal, 0) << r.what;
    EXPECT_EQ(run.status, r.status) << r.what << "\n" << run.err;
    // An empty message stands for a run without error, which must still have printed something.
    if (r.message.empty()) {
      EXPECT_EQ(run.err, "") << r.what;
      EXPECT_FALSE(run.out.empty()) << r.what;
    } else {
      std::string message = r.message;
      // The folder's name is known only now, so the six characters of {data} are replaced here.
      // Messages are matched as a part of standard error, which lets a row leave out the end, such
      // as a record number.
      if (const std::size_t at = message.find("{data}"); at != std::string::npos)
        message.replace(at, 6, dir.File("Data"));
      EXPECT_NE(run.err.find(message), std::string::npos) << r.what << "\n" << run.err;
    }
  }
}

// The CHART.IDX offset of `horse`'s start in the race of `day` with number `race`.
std::size_t StartOf(const DatabaseImage& image, const DamageWorld& w, std::uint16_t day,
                    unsigned race, std::uint32_t horse) {
  const std::size_t index = w.RaceIndex(day, race);
  const auto& starters = w.fixture.World().races[index].starters;
  for (std::size_t k = 0; k < starters.size(); ++k) {
    // StarterRecord gives a record number; times 32 it is the byte offset of the record.
    if (starters[k].horse == horse) return 32 * image.layout.StarterRecord(index, k);
  }
  // Stops the test here rather than letting a made-up offset damage some other record.
  throw std::out_of_range("horse not in race");
}

// `hoofline horses` counts the starts of a career that loops only as far as the loop (within
// twice its length), not up to its limit of 9999 lookups per horse.
TEST(CommandLine, HorsesCountsALoopingCareerOnlyAsFarAsTheLoop) {
  // The starts column is four wide and right-aligned, so "   3" stands for ALPHA's three starts in
  // the sound fixture.
  const struct {
    std::string what;
    std::function<void(DatabaseImage&, const DamageWorld&)> damage;
    std::string starts;  // the line's last column
  } cases[] = {
      {"undamaged", [](DatabaseImage&, const DamageWorld&) {}, "   3"},
      {"newest start naming itself",
       [](DatabaseImage& i, const DamageWorld& w) {
         // The newest start links to itself, a loop of length one, and is counted once.
         const std::size_t at = StartOf(i, w, DamageWorld::kCardDay, 5, w.alpha);
         PutBe32(i, "CHART.IDX", at + 4, Be32(i, "CHART.IDX", at));
       },
       "   1"},
      {"oldest start naming the newest",
       [](DatabaseImage& i, const DamageWorld& w) {
         // The oldest of the three starts links back to the newest, which closes a loop of length
         // three. The count of 6 is twice that length, the most the program may walk.
         const std::size_t newest = StartOf(i, w, DamageWorld::kCardDay, 5, w.alpha);
         const std::size_t oldest = StartOf(i, w, DamageWorld::kOldestDay, 3, w.alpha);
         PutBe32(i, "CHART.IDX", oldest + 4, Be32(i, "CHART.IDX", newest));
       },
       "   6"},
  };
  for (const auto& c : cases) {
    DamageWorld world;
    DatabaseImage image = world.fixture.Build();
    c.damage(image, world);
    fixture::TempDir dir;
    dbwriter::WriteDatabaseFiles(image, dir.File("Data"));
    const ProgramRun run =
        RunHoofline({"horses", "--data", dir.File("Data"), "--today", "2024-02-04", "ALPHA"});
    EXPECT_EQ(run.signal, 0) << c.what;
    ASSERT_EQ(run.status, 0) << c.what << "\n" << run.err;
    // The sizes are unsigned, so with fewer than five characters the subtraction below would wrap
    // around.
    ASSERT_GE(run.out.size(), 5u) << c.what;
    // Four characters of the column and the newline make up the last five.
    EXPECT_EQ(run.out.substr(run.out.size() - 5), c.starts + "\n") << c.what << "\n" << run.out;
  }
}

// The path DIR/plain/CHART.MAP leads through a plain file, so the system answers "Not a
// directory". CHART.MAP is the file named.
TEST(CommandLine, ADataFolderThatIsAFileIsADatabaseError) {
  fixture::TempDir dir;
  std::ofstream(dir.File("plain")) << "not a folder";
  const ProgramRun run = RunHoofline({"show", "--data", dir.File("plain"), "ALPHA"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "hoofline show: " + dir.File("plain") + ": CHART.MAP: Not a directory\n");
}

// A named pipe in place of a database file: refused at once, with the file named. Run with a time
// limit; a program that waits on the pipe is let go by opening the pipe's other end.
TEST(CommandLine, APipeInPlaceOfAFileIsRefusedWithoutWaiting) {
  for (const char* command : {"info", "show"}) {
    DamageWorld world;
    fixture::TempDir dir;
    world.fixture.Write(dir.File("Data"));
    const std::string pipe = dir.File("Data/HORSE.MAP");
    // mkfifo fails if the name exists, so the real file has to go first.
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::string> args = {command, "--data", dir.File("Data")};
    if (std::string(command) == "show") args.push_back("ALPHA");
    // The program runs on a second thread so that this one can watch the time. The lambda refers
    // to `args`, which lives until run.get() below has returned.
    auto run = std::async(std::launch::async, [&] { return RunHoofline(args); });
    if (run.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << command << " waits on the pipe";
      // A reader blocked on the pipe is released once a writer opens it, and sees the end of the
      // data when the writer closes. O_NONBLOCK makes the open fail at once if there is no reader,
      // so the test cannot hang here itself.
      const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    // Waits for the program in either case, so the pipe and its folder are still there while it
    // runs.
    const ProgramRun done = run.get();
    EXPECT_EQ(done.status, 3) << command;
    EXPECT_EQ(done.err, "hoofline " + std::string(command) + ": " + dir.File("Data") +
                            ": HORSE.MAP: not a regular file\n");
  }
}

}  // namespace
}  // namespace hoofline::corruption
