// `hoofline show`: the program run as users and checkers run it, its output rows and its exit
// statuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "tests/support/fixture_database.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/viewer/core_world.h"

namespace hoofline::testing {
namespace {

using fixture::ProgramRun;
using fixture::RunHoofline;

// Code points of a UTF-8 text.
std::size_t CodePoints(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// StandardWorld::kToday as the command takes it.
constexpr const char* kToday = "2024-02-04";

class ShowCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::FixtureDatabase fixture;
    fixture::StandardWorld::Build(fixture);
    fixture.Write(data.Path());
  }
  ProgramRun Show(std::vector<std::string> args) {
    std::vector<std::string> all{"show", "--data", data.Path(), "--today", kToday};
    all.insert(all.end(), args.begin(), args.end());
    return RunHoofline(all);
  }

  fixture::TempDir data, scratch;
};

TEST_F(ShowCommand, PrintsTheRowsTheNameFieldsLookupLeaves) {
  const ProgramRun run = Show({"ALPHA"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = run.OutLines();
  ASSERT_EQ(lines.size(), 24u);
  for (const std::string& line : lines) EXPECT_EQ(CodePoints(line), 80u) << line;
  EXPECT_NE(lines[2].find("ALPHA"), std::string::npos);
  EXPECT_NE(lines[2].find("┌────────┬"), std::string::npos);  // CP437 box as Unicode
  EXPECT_EQ(run.out.back(), '\n');
  EXPECT_EQ(run.out.find('\r'), std::string::npos);

  // The same screen as the core leaves for the same lookup.
  CoreWorld w;
  w.Show("ALPHA");
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(lines[n - 1], Cp437ToUtf8(w.core.screen.row(n))) << n;
}

TEST_F(ShowCommand, KeysRunThroughTheKeyTable) {
  CoreWorld w;
  w.Show("alpha");
  for (int key : {kKeyDown, kKeyDown, kKeyUp, kKeyRight}) w.Press(key);
  const ProgramRun run = Show({"alpha", "down", "down", "up", "right"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.OutLines();
  ASSERT_EQ(lines.size(), 24u);
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(lines[n - 1], Cp437ToUtf8(w.core.screen.row(n))) << n;
  EXPECT_EQ(Columns(w.core.screen.row(4), 9, 2), " 6");  // the race after ALPHA's on the card
}

TEST_F(ShowCommand, ViewSetsTheFigureView) {
  CoreWorld w;
  w.core.FigureView = 2;
  w.Show("ALPHA");
  const ProgramRun run = Show({"--view", "2", "ALPHA"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines()[4], Cp437ToUtf8(w.core.screen.row(5)));
  EXPECT_NE(run.OutLines()[4], Show({"ALPHA"}).OutLines()[4]);
}

TEST_F(ShowCommand, UnknownNamePrintsTheBlankScreenAndTheNearestNames) {
  const ProgramRun run = Show({"BRAV"});
  EXPECT_EQ(run.status, 1);
  const auto lines = run.OutLines();
  ASSERT_EQ(lines.size(), 24u);
  for (const std::string& line : lines) EXPECT_EQ(line, std::string(80, ' '));
  const auto err = run.ErrLines();
  ASSERT_EQ(err.size(), 16u);
  EXPECT_EQ(err[0], "no horse named BRAV; nearest names:");
  const std::vector<std::string> names(err.begin() + 1, err.end());
  CoreWorld w;
  w.Show("BRAV");
  for (int r = 0; r < 15; ++r) EXPECT_EQ(names[r], Cp437ToUtf8(w.core.horsePicker.Row(r))) << r;
  bool bravo = false;
  for (const std::string& name : names) bravo = bravo || name.rfind("BRAVO", 0) == 0;
  EXPECT_TRUE(bravo);
}

// --race shows a chart as the chart browser does: the same rows as the core's, then the keys
// walk the card; Up goes back to the horse shown last (none in a fresh run: nothing happens).
TEST_F(ShowCommand, RaceShowsThatChartAndTheKeysWalkItsCard) {
  const ProgramRun run = Show({"--race", "2024-01-05", "aqu", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.OutLines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[1].substr(0, 23), "  Date: Fri 05-Jan-2024");
  EXPECT_EQ(lines[3].substr(0, 10), " Race#:  5");

  const auto card = Show({"--race", "2024-01-05", "Aqu", "5", "right", "right", "left", "left"});
  ASSERT_EQ(card.status, 0) << card.err;
  EXPECT_EQ(card.OutLines()[3].substr(0, 10), " Race#:  4");
  const auto next = Show({"--race", "2024-01-05", "Aqu", "5", "right"});
  EXPECT_EQ(next.OutLines()[3].substr(0, 10), " Race#:  6");
  EXPECT_NE(next.out.find("CHARLIE"), std::string::npos);
  const auto up = Show({"--race", "2024-01-05", "Aqu", "4", "up"});
  EXPECT_EQ(up.OutLines()[3].substr(0, 10), " Race#:  4");

  const ProgramRun missing = Show({"--race", "2024-01-05", "Aqu", "9"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("no race 9 at Aqu on Fri 05-Jan-2024"), std::string::npos)
      << missing.err;
  EXPECT_EQ(Show({"--race", "2024-01-05", "QQQ", "5"}).status, 1);
}

// A name of several words given unquoted: the user is told to quote it.
TEST_F(ShowCommand, AnUnquotedNameOfSeveralWordsIsToldToBeQuoted) {
  const ProgramRun run = Show({"CALL", "THE", "SWORD", "down"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("quote it, as in show \"CALL THE SWORD\""), std::string::npos) << run.err;
}

TEST_F(ShowCommand, BadArgumentsGiveTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},                        // no NAME
      {"ALPHA", "sideways"},     // no such key
      {"--view", "4", "ALPHA"},  // view outside 0..3
      {"--view", "x", "ALPHA"},
      {"--today", "2024-02-30", "ALPHA"},  // no such day
      {"--today", "4.2.2024", "ALPHA"},
      {"--today"},                            // option without its value
      {"--colour", "red", "ALPHA"},           // no such option
      {"--race", "2024-01-05", "Aqu"},        // no race number
      {"--race", "2024-01-05", "Aqu", "16"},  // beyond the race numbers a key holds
      {"--race", "5 Jan", "Aqu", "5"},
      {"--race", "2024-01-05", "Aqu", "5", "sideways"},
  };
  for (const auto& args : cases) {
    const ProgramRun run = Show(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(run.err.find("usage: hoofline show"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(ShowCommand, DatabaseErrorsGiveStatusThree) {
  const ProgramRun missing =
      RunHoofline({"show", "--data", scratch.File("nowhere"), "--today", kToday, "ALPHA"});
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.err.find("CHART.MAP"), std::string::npos) << missing.err;
  EXPECT_EQ(missing.out, "");

  // A CHART.IDX cut short: ALPHA's starts lie past its end.
  std::filesystem::resize_file(data.File("CHART.IDX"), 64);
  const ProgramRun damaged = Show({"ALPHA"});
  EXPECT_EQ(damaged.status, 3);
  EXPECT_NE(damaged.err.find("CHART.IDX"), std::string::npos) << damaged.err;
  EXPECT_EQ(damaged.out, "");
}

}  // namespace
}  // namespace hoofline::testing
