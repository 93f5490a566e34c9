#pragma once

#include <string>
#include <vector>

namespace hoofline::cli_test {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs the built `hoofline` with these arguments (no shell), standard output and standard error
// captured separately.
ProgramRun RunHoofline(const std::vector<std::string>& args);

}  // namespace hoofline::cli_test
