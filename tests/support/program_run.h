#pragma once

// Runs a built program as a user runs it (no shell), its output captured.

#include <string>
#include <vector>

namespace hoofline::fixture {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  int signal = 0;   // the signal that ended it, if one did
  std::string out, err;

  std::vector<std::string> OutLines() const;
  std::vector<std::string> ErrLines() const;
};

// Runs `program` with `args` after its name: standard input empty (/dev/null), standard output
// and standard error captured separately.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args);

// The lines of a text, without their line feeds.
std::vector<std::string> Lines(const std::string& text);

#ifdef HOOFLINE_PROGRAM
// The built `hoofline`, in the test targets whose CMakeLists name it as HOOFLINE_PROGRAM.
inline ProgramRun RunHoofline(const std::vector<std::string>& args) {
  return RunProgram(HOOFLINE_PROGRAM, args);
}
#endif

}  // namespace hoofline::fixture
