// `hoofline show`: the program run as users and checkers run it, its output rows and its exit
// statuses.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "tests/core/core_world.h"
#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"

// POSIX leaves the declaration of environ to the program. RunProgram hands it to posix_spawn, so
// the child sees the same environment as the test.
extern char** environ;

namespace hoofline::testing {
namespace {

// What one run left behind. The status stays -1 if the program could not be started, a value that
// none of the expected statuses 0 to 3 can match.
struct Outcome {
  int status = -1;
  std::string out, err;
  std::vector<std::string> OutLines() const { return Lines(out); }
  std::vector<std::string> ErrLines() const { return Lines(err); }
  // std::getline drops each '\n' and adds no empty line after the last one, so 24 rows that each
  // end in a newline give exactly 24 lines. A '\r' would stay in its line.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
  }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Runs the program with `args`, standard output and error into files of `dir`.
Outcome RunProgram(const fixture::TempDir& dir, const std::vector<std::string>& args) {
  // Files rather than pipes: the parent can wait for the exit first and read afterwards, however
  // much is printed. O_TRUNC empties them again, so several runs can share one folder.
  const std::string outPath = dir.File("out.txt"), errPath = dir.File("err.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<std::string> all{HOOFLINE_PROGRAM};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, which must stay unchanged until the spawn. The
  // null pointer added after them ends the vector, as posix_spawn requires.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  Outcome run;
  if (posix_spawn(&pid, HOOFLINE_PROGRAM, &actions, nullptr, argv.data(), environ) == 0) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A signal becomes 128 plus its number, as in a shell: signal 11 gives 139, which no test here
    // takes for an exit status of the program.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  return run;
}

// Code points of a UTF-8 text.
std::size_t CodePoints(const std::string& utf8) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "┌" is the three bytes E2 94
  // 8C, of which only E2 counts, so it adds one.
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// CoreWorldPlan::kToday as the command takes it.
constexpr const char* kToday = "2024-02-04";

class ShowCommand : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so each one gets its own copy of the
  // database and may damage its files.
  void SetUp() override {
    fixture::FixtureDatabase fixture;
    BuildStandardWorld(fixture);
    fixture.Write(data.Path());
  }
  Outcome Show(std::vector<std::string> args) {
    // The fixed day keeps the output independent of the clock. The test's own arguments follow
    // these options.
    std::vector<std::string> all{"show", "--data", data.Path(), "--today", kToday};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram(scratch, all);
  }

  fixture::TempDir data, scratch;
};

TEST_F(ShowCommand, PrintsTheRowsTheNameFieldsLookupLeaves) {
  const Outcome run = Show({"ALPHA"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = run.OutLines();
  ASSERT_EQ(lines.size(), 24u);
  // Width is counted in code points, since a box character takes three bytes but one column.
  for (const std::string& line : lines) EXPECT_EQ(CodePoints(line), 80u) << line;
  EXPECT_NE(lines[2].find("ALPHA"), std::string::npos);
  EXPECT_NE(lines[2].find("┌────────┬"), std::string::npos);  // CP437 box as Unicode
  EXPECT_EQ(run.out.back(), '\n');
  EXPECT_EQ(run.out.find('\r'), std::string::npos);

  // The same screen as the core leaves for the same lookup.
  CoreWorld w;
  // The expected screen is drawn in this process by the same lookup. Screen rows count from 1 and
  // output lines from 0, hence n - 1.
  w.Show("ALPHA");
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(lines[n - 1], Cp437ToUtf8(w.core.screen.row(n))) << n;
}

TEST_F(ShowCommand, KeysRunThroughTheKeyTable) {
  CoreWorld w;
  w.Show("alpha");
  for (int key : {kKeyDown, kKeyDown, kKeyUp, kKeyRight}) w.Press(key);
  const Outcome run = Show({"alpha", "down", "down", "up", "right"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.OutLines();
  ASSERT_EQ(lines.size(), 24u);
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(lines[n - 1], Cp437ToUtf8(w.core.screen.row(n))) << n;
  // Shows that the keys really moved away from ALPHA's race; two screens that had both stayed put
  // would also agree.
  EXPECT_EQ(Columns(w.core.screen.row(4), 9, 2), " 6");  // the race after ALPHA's on the card
}

TEST_F(ShowCommand, ViewSetsTheFigureView) {
  CoreWorld w;
  w.core.FigureView = 2;
  w.Show("ALPHA");
  const Outcome run = Show({"--view", "2", "ALPHA"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines()[4], Cp437ToUtf8(w.core.screen.row(5)));
  // Without the option the same row must look different, or the comparison above would pass even
  // if --view were ignored.
  EXPECT_NE(run.OutLines()[4], Show({"ALPHA"}).OutLines()[4]);
}

TEST_F(ShowCommand, UnknownNamePrintsTheBlankScreenAndTheNearestNames) {
  const Outcome run = Show({"BRAV"});
  EXPECT_EQ(run.status, 1);
  const auto lines = run.OutLines();
  ASSERT_EQ(lines.size(), 24u);
  // The blank rows are padded to the full 80 columns, not empty.
  for (const std::string& line : lines) EXPECT_EQ(line, std::string(80, ' '));
  const auto names = run.ErrLines();
  ASSERT_EQ(names.size(), 15u);
  CoreWorld w;
  w.Show("BRAV");
  for (int r = 0; r < 15; ++r) EXPECT_EQ(names[r], Cp437ToUtf8(w.core.horsePicker.Row(r))) << r;
  bool bravo = false;
  // rfind with position 0 tests only the start of the line, so BRAVO must begin the row.
  for (const std::string& name : names) bravo = bravo || name.rfind("BRAVO", 0) == 0;
  EXPECT_TRUE(bravo);
}

TEST_F(ShowCommand, BadArgumentsGiveTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},                        // no NAME
      {"ALPHA", "sideways"},     // no such key
      {"--view", "4", "ALPHA"},  // view outside 0..3
      {"--view", "x", "ALPHA"},
      {"--today", "2024-02-30", "ALPHA"},  // no such day
      {"--today", "4.2.2024", "ALPHA"},
      {"--today"},                   // option without its value
      {"--colour", "red", "ALPHA"},  // no such option
  };
  for (const auto& args : cases) {
    const Outcome run = Show(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(run.err.find("usage: hoofline show"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(ShowCommand, DatabaseErrorsGiveStatusThree) {
  // Calls RunProgram directly because Show would name the sound folder. The error names CHART.MAP,
  // and standard output must stay empty.
  const Outcome missing =
      RunProgram(scratch, {"show", "--data", scratch.File("nowhere"), "--today", kToday, "ALPHA"});
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.err.find("CHART.MAP"), std::string::npos) << missing.err;
  EXPECT_EQ(missing.out, "");

  // A CHART.IDX cut short: ALPHA's starts lie past its end.
  std::filesystem::resize_file(data.File("CHART.IDX"), 64);
  const Outcome damaged = Show({"ALPHA"});
  EXPECT_EQ(damaged.status, 3);
  EXPECT_NE(damaged.err.find("CHART.IDX"), std::string::npos) << damaged.err;
  EXPECT_EQ(damaged.out, "");
}

}  // namespace
}  // namespace hoofline::testing
