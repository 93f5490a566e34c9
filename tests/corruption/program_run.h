#pragma once

// Runs the `hoofline` program as a user runs it (no shell), its output captured.

#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace hoofline::corruption {

using fixture::ProgramRun;

// `args` follow the program name.
inline ProgramRun RunHoofline(const std::vector<std::string>& args) {
  return fixture::RunProgram(HOOFLINE_PROGRAM, args);
}

}  // namespace hoofline::corruption
