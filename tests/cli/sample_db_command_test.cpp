/*
 * Runs sample-db as a user would and then looks at the files it leaves. The tests cover repeatable
 * output, the default end of racing, refused arguments, file errors, and the rules for replacing a
 * database already in the folder. The last test starts the program itself, because it has to kill
 * it halfway through writing.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "common/sample_marker.h"
#include "dbwriter/database_image.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/byte_order.h"
#include "viewer/database/database_load.h"

namespace hoofline::cli_test {
namespace {

using fixture::ProgramRun;
using fixture::RunHoofline;
using ::testing::HasSubstr;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SampleDbCommand, SameArgumentsGiveTheSameBytes) {
  fixture::TempDir dir;
  const std::vector<std::string> args = {"--races", "3000", "--seed", "7", "--end", "2024-06-30"};
  // Only the folder differs between the two runs compared, so any difference in the files would
  // have to come from the program.
  auto withFolder = [&](const std::string& folder) {
    std::vector<std::string> a = {"sample-db", folder};
    a.insert(a.end(), args.begin(), args.end());
    return a;
  };
  const ProgramRun first = RunHoofline(withFolder(dir.File("a")));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("wrote 3000 races"));
  const ProgramRun second = RunHoofline(withFolder(dir.File("b")));
  ASSERT_EQ(second.status, 0) << second.err;
  for (const char* name : dbwriter::kDatabaseFileNames) {
    const auto a = ReadFile(dir.File("a/") + name);
    // Two empty files would also compare equal, so emptiness is ruled out first.
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_EQ(a, ReadFile(dir.File("b/") + name)) << name;
  }

  std::vector<std::string> otherSeed = withFolder(dir.File("c"));
  // Counting from 0, word 5 is the value of --seed, after the command, the folder, --races, 3000
  // and --seed itself. A new word put ahead of it would move this index.
  otherSeed[5] = "8";
  ASSERT_EQ(RunHoofline(otherSeed).status, 0);
  EXPECT_NE(ReadFile(dir.File("a/CHART.IDX")), ReadFile(dir.File("c/CHART.IDX")));
  EXPECT_NE(ReadFile(dir.File("a/HORSE.IDX")), ReadFile(dir.File("c/HORSE.IDX")));
}

TEST(SampleDbCommand, RacingEndsYesterdayByDefault) {
  fixture::TempDir dir;
  // Today is read before and after the run, since midnight may pass in between. Either day's
  // yesterday is then accepted.
  const DayNumber before = LocalToday();
  const ProgramRun run = RunHoofline({"sample-db", dir.Path(), "--races", "300"});
  const DayNumber after = LocalToday();
  ASSERT_EQ(run.status, 0) << run.err;
  // The newest day is the later of the main run's last record and the added run's last record.
  const auto map = ReadFile(dir.File("CHART.MAP"));
  // The map opens with two little-endian counts, eight bytes in all, followed by records of eight
  // bytes that begin with a big-endian day. With the header taking the place of record 0, the last
  // main record is at 8 * main. With 290 main and 10 added records the two offsets are 2320 and
  // 2400.
  const std::uint32_t main = LoadLE32(&map[0]), added = LoadLE32(&map[4]);
  const DayNumber lastMain = LoadBE16(&map[8 * main]);
  const DayNumber lastAdded = LoadBE16(&map[8 * (main + added)]);
  const DayNumber last = std::max(lastMain, lastAdded);
  EXPECT_TRUE(last == before - 1 || last == after - 1) << last;
}

TEST(SampleDbCommand, BadArgumentsAreUsageErrorsAndWriteNothing) {
  fixture::TempDir dir;
  // This is only a path; the folder must not exist after any of the rows.
  const std::string folder = dir.File("db");
  // Several rows sit just outside a limit: 0 and 2000001 races, and 27 November 1973, the day
  // before day 0. The twenty-digit seed is too large for 64 bits, and 30 February has the right
  // shape but is no day.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } table[] = {
      {{"sample-db"}, "a folder DIR is needed"},
      {{"sample-db", folder, dir.File("other")}, "only one folder DIR"},
      {{"sample-db", folder, "--races", "0"}, "--races wants a number from 1 to 2000000: 0"},
      {{"sample-db", folder, "--races", "2000001"}, "--races wants a number from 1 to 2000000"},
      {{"sample-db", folder, "--races", "12x"}, "--races wants a number"},
      {{"sample-db", folder, "--races"}, "--races needs a value"},
      {{"sample-db", folder, "--seed", "-1"}, "--seed wants a number"},
      {{"sample-db", folder, "--seed", "99999999999999999999"}, "--seed wants a number"},
      {{"sample-db", folder, "--end", "2024-02-30"}, "--end wants a date YYYY-MM-DD"},
      {{"sample-db", folder, "--end", "24-01-01"}, "--end wants a date YYYY-MM-DD"},
      {{"sample-db", folder, "--end", "1973-11-27"}, "--end wants a date YYYY-MM-DD"},
      // Day 65535 is the chart keys' "no race" day.
      {{"sample-db", folder, "--end", "2153-05-03"},
       "--end wants a date YYYY-MM-DD from 1973-11-28 to 2153-05-02: 2153-05-03"},
      {{"sample-db", ""}, "the folder DIR is an empty word"},
      {{"sample-db", "--", ""}, "the folder DIR is an empty word"},
      {{"sample-db", folder, "--end=2024-01-01", "--end=2024-01-02"}, "--end is given twice"},
      {{"sample-db", folder, "--size", "3"}, "unknown option --size"},
  };
  for (const auto& row : table) {
    const ProgramRun run = RunHoofline(row.args);
    EXPECT_EQ(run.status, 2) << row.message;
    EXPECT_THAT(run.err, HasSubstr("hoofline sample-db: " + std::string(row.message)));
    EXPECT_THAT(run.err, HasSubstr("usage: hoofline sample-db DIR"));
    EXPECT_FALSE(std::filesystem::exists(folder)) << row.message;
  }
}

TEST(SampleDbCommand, TooEarlyAnEndOrAnUnwritableFolderIsAFileError) {
  // 1 December 1973 is day 3, which leaves room for four racing days at most. The arguments are
  // valid one by one, so this is status 3 and not a usage error.
  fixture::TempDir dir;
  // 2000 races take 25 days; racing would have to start before day 0.
  ProgramRun run =
      RunHoofline({"sample-db", dir.File("db"), "--races", "2000", "--end", "1973-12-01"});
  EXPECT_EQ(run.status, 3);
  EXPECT_THAT(run.err, HasSubstr("would start before day 0"));
  // A plain file stands where the parent folder would have to be, so plain/db cannot be made. The
  // unnamed stream closes at the end of this statement, before the program runs.
  std::ofstream(dir.File("plain")) << "x";
  run = RunHoofline({"sample-db", dir.File("plain/db"), "--races", "10"});
  EXPECT_EQ(run.status, 3);
  EXPECT_THAT(run.err, HasSubstr("hoofline sample-db: "));
}

// A folder that holds a database is refused (and left as it was) unless --force; a link in the
// folder's place is never written through; the sample leaves its SAMPLE marker.
TEST(SampleDbCommand, ADatabaseIsReplacedOnlyWithForceAndNeverThroughALink) {
  fixture::TempDir dir;
  const std::string data = dir.File("Data");
  ASSERT_EQ(RunHoofline({"sample-db", data, "--races", "300", "--seed", "1"}).status, 0);
  EXPECT_TRUE(HoldsSampleMarker(data));
  const auto before = ReadFile(data + "/CHART.IDX");

  // The other seed would give a different CHART.IDX, so the comparison with the bytes kept above
  // would show a write despite the refusal.
  ProgramRun run = RunHoofline({"sample-db", data, "--races", "300", "--seed", "2"});
  EXPECT_EQ(run.status, 3);
  EXPECT_THAT(run.err, HasSubstr("hoofline sample-db: " + data +
                                 ": holds a database already (Barn.IDX, Barn.MAP, CHART.IDX"));
  EXPECT_THAT(run.err, HasSubstr("give --force to replace it"));
  EXPECT_EQ(ReadFile(data + "/CHART.IDX"), before);

  run = RunHoofline({"sample-db", data, "--races", "300", "--seed", "2", "--force"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(ReadFile(data + "/CHART.IDX"), before);
  EXPECT_TRUE(HoldsSampleMarker(data));
  // Nothing left beside the folder.
  std::vector<std::string> beside;
  // Staging folders are made in the parent folder, so one left behind would be listed here next to
  // Data.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"Data"});

  std::filesystem::create_directory(dir.File("elsewhere"));
  std::filesystem::create_directory_symlink(dir.File("elsewhere"), dir.File("Linked"));
  // With --force given and the target empty, the link itself is the only reason left to refuse.
  run = RunHoofline({"sample-db", dir.File("Linked"), "--races", "300", "--force"});
  EXPECT_EQ(run.status, 3);
  EXPECT_THAT(run.err, HasSubstr("a symbolic link; the database is not written through it"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("elsewhere")));
}

// The staging folders beside `folder` (".NAME.new-...").
std::vector<std::string> StagingFolders(const std::string& folder) {
  // For a folder .../Data the prefix is ".Data.new-", and whatever follows it is accepted. The
  // parent folder must exist, or the iterator throws.
  const std::filesystem::path path(folder);
  const std::string prefix = "." + path.filename().string() + ".new-";
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) found.push_back(name);
  }
  return found;
}

// A run killed while it writes leaves its staging folder; the next run of the same folder
// removes it and writes the database.
TEST(SampleDbCommand, TheNextRunRemovesTheStagingFolderOfAKilledOne) {
  fixture::TempDir dir;
  const std::string data = dir.File("Data");
  ASSERT_EQ(RunHoofline({"sample-db", data, "--races", "300"}).status, 0);

  // The folder already holds a database, so --force is needed to get as far as writing. The run is
  // a hundred times larger than the first, which gives the loop below time to see the staging
  // folder.
  std::vector<std::string> args = {HOOFLINE_PROGRAM, "sample-db", data,
                                   "--races",        "30000",     "--force"};
  std::vector<char*> argv;
  // argv holds pointers into the strings of args, so args must not change until the program is
  // started.
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // RunHoofline returns an exit status and so comes back only after the program has ended.
  // Starting it here gives the test the process id while it is still at work.
  ASSERT_EQ(::posix_spawn(&pid, HOOFLINE_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // Killed as soon as its staging folder is there, while it writes the files.
  int status = 0;
  bool ended = false;
  // With WNOHANG, waitpid returns 0 while the program runs and its id once it has ended. The
  // second condition stops the loop if the program finishes without its staging folder ever being
  // seen; otherwise it would wait for ever.
  while (StagingFolders(data).empty() && !ended) {
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // An ended process has already been collected by waitpid and its id may be in use again, so the
  // test must stop before the signal is sent.
  ASSERT_FALSE(ended) << "the run ended before it was killed";
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  // SIGKILL cannot be caught, so the program had no chance to tidy up. Without this check the next
  // run might have nothing to remove and the test would prove nothing.
  ASSERT_EQ(StagingFolders(data).size(), 1u);

  const ProgramRun next =
      RunHoofline({"sample-db", data, "--races", "300", "--seed", "2", "--force"});
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_TRUE(StagingFolders(data).empty());
  EXPECT_TRUE(HoldsSampleMarker(data));
}

}  // namespace
}  // namespace hoofline::cli_test
