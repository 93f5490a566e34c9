#pragma once

#include <string>

namespace hoofline {

// The running program's full path, from its argv[0]: a path is made absolute against the
// current folder (so call this before changing folder); a bare name (found on PATH) is taken
// from /proc/self/exe.
std::string OwnProgramPath(const char* argv0);

// The rule on explicit values.
std::string OwnProgramPathFrom(const std::string& argv0, const std::string& currentFolder,
                               const std::string& executable);

}  // namespace hoofline
