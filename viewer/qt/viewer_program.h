#pragma once

#include <functional>

namespace hoofline {

// The whole viewer program as Hoofline32 runs it: the display check (no display that answers:
// what is missing on standard error, exit code 1), the database load and the font configuration
// begun on their own threads, the QApplication made under the platform start watch, the
// program's name and icon, then RunViewer. `applicationMade`, when set, runs right after the
// QApplication has been made and named (a benchmark installs its event filters there). Returns
// the program's exit code.
int RunViewerProgram(int argc, char** argv, const std::function<void()>& applicationMade = {});

}  // namespace hoofline
