/*
 * Checks how the program's own path is worked out from argv[0], with fixed inputs and then against
 * the running test program.
 */
#include "platform/own_program_path.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace hoofline {
namespace {

TEST(OwnProgramPathTest, MadeAbsoluteOrTakenFromTheExecutable) {
  struct Case {
    const char* argv0;
    const char* expected;
  } cases[] = {
      {"/opt/q/Exec/Hoofline16", "/opt/q/Exec/Hoofline16"},
      {"./Hoofline16", "/home/ann/Exec/Hoofline16"},
      {"Exec/Hoofline16", "/home/ann/Exec/Exec/Hoofline16"},
      {"../bin/./Hoofline16", "/home/ann/bin/Hoofline16"},
      {"Hoofline16", "/usr/local/bin/Hoofline16"},  // found on PATH
  };
  for (const Case& c : cases) {
    // A name with a slash is joined to the folder and normalised: "../bin/./Hoofline16" from
    // /home/ann/Exec gives /home/ann/bin/Hoofline16. A bare name takes the executable's path
    // instead.
    EXPECT_EQ(OwnProgramPathFrom(c.argv0, "/home/ann/Exec", "/usr/local/bin/Hoofline16"),
              c.expected)
        << c.argv0;
  }
}

TEST(OwnProgramPathTest, ThisTestProgram) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(OwnProgramPath(self.c_str()), self);
  EXPECT_EQ(OwnProgramPath(std::filesystem::path(self).filename().c_str()), self);
}

}  // namespace
}  // namespace hoofline
