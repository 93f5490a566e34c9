#pragma once

#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace hoofline::cli_test {

using fixture::ProgramRun;

// Runs the built `hoofline` with these arguments.
inline ProgramRun RunHoofline(const std::vector<std::string>& args) {
  return fixture::RunProgram(HOOFLINE_PROGRAM, args);
}

}  // namespace hoofline::cli_test
