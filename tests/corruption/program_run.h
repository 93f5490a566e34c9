#pragma once

// Runs the `hoofline` program as a user runs it (no shell), its output captured.

#include <string>
#include <vector>

namespace hoofline::corruption {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  int signal = 0;   // the signal that ended it, if one did
  std::string out, err;
};

// `args` follow the program name; `scratch` is a folder for the captured output.
ProgramRun RunHoofline(const std::string& scratch, const std::vector<std::string>& args);

}  // namespace hoofline::corruption
