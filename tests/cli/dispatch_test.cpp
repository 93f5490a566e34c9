/*
 * Runs the built program with its top-level words and checks the exit status together with the
 * stream that carries the text. Help ends with 0 and prints on standard output, while a missing or
 * unknown command ends with 2, leaves standard output empty and puts the error and the general
 * usage on standard error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace hoofline::cli_test {
namespace {

using fixture::ProgramRun;
using fixture::RunHoofline;
using ::testing::HasSubstr;

TEST(Dispatch, HelpListsEveryCommandOnStandardOutput) {
  for (const char* word : {"--help", "-h", "help"}) {
    const ProgramRun run = RunHoofline({word});
    EXPECT_EQ(run.status, 0) << word;
    EXPECT_EQ(run.err, "") << word;
    // The leading newline and two spaces tie each command to the start of a line in the list, so a
    // mention elsewhere does not count.
    for (const char* command : {"sample-db DIR", "info ", "show ", "combos ", "days "}) {
      EXPECT_THAT(run.out, HasSubstr("\n  " + std::string(command))) << word;
    }
  }
}

TEST(Dispatch, HelpForOneCommandIsThatCommandsUsage) {
  const ProgramRun run = RunHoofline({"help", "info"});
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, HasSubstr("usage: hoofline info [--data DIR] [--today YYYY-MM-DD]"));
  const ProgramRun direct = RunHoofline({"sample-db", "--help"});
  EXPECT_EQ(direct.status, 0);
  EXPECT_THAT(direct.out, HasSubstr("usage: hoofline sample-db DIR"));
}

TEST(Dispatch, MissingOrUnknownCommandsAreUsageErrors) {
  // The empty first row runs the program with no words. INFO is refused because command names are
  // matched by case.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } table[] = {
      {{}, "hoofline: a command is needed"},
      {{"frobnicate"}, "hoofline: unknown command \"frobnicate\""},
      {{"help", "frobnicate"}, "hoofline: unknown command \"frobnicate\""},
      {{"INFO"}, "unknown command \"INFO\""},
  };
  for (const auto& row : table) {
    const ProgramRun run = RunHoofline(row.args);
    EXPECT_EQ(run.status, 2) << row.message;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(row.message));
    EXPECT_THAT(run.err, HasSubstr("usage: hoofline <command>"));
  }
}

}  // namespace
}  // namespace hoofline::cli_test
