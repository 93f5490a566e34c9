/*
 * Runs the program with `--version` and `--help` through `RunHoofline` and checks exit status,
 * standard output and standard error separately, so text sent to the wrong stream fails a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hoofline_version.h"
#include "tests/support/program_run.h"

namespace hoofline::cli_test {
namespace {

using fixture::ProgramRun;
using fixture::RunHoofline;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(VersionCommand, PrintsTheProjectVersionAndTheFormatLimits) {
  const ProgramRun run = RunHoofline({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, StartsWith(std::string("hoofline ") + HOOFLINE_VERSION + "\n"));
  // "below" limits are exclusive and "up to" limits inclusive: 4194304 is 2^22, while 16383 is
  // 2^14 - 1.
  for (const char* limit :
       {"Wed 28-Nov-1973 to ", "below 4194304 (0x400000)", "below 524288 (0x80000)",
        "up to 16383 (0x3FFF)", "up to 32767 (0x7FFF)"}) {
    EXPECT_THAT(run.out, HasSubstr(limit));
  }
}

TEST(VersionCommand, IsListedInTheHelpAndTakesNoArguments) {
  EXPECT_THAT(RunHoofline({"--help"}).out, HasSubstr("\n  --version"));
  const ProgramRun run = RunHoofline({"--version", "extra"});
  // A usage error exits with 2 and leaves standard output empty.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr("unexpected extra"));
}

}  // namespace
}  // namespace hoofline::cli_test
