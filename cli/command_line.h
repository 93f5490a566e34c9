#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "cli/arguments.h"

namespace hoofline {

// Reads a command's words with `options` and hands them to `read`. "--help" prints `usage`
// and answers exit status 0; a UsageError, from the words or from `read`, ends the command
// through ReportUsageError under `command` (status 2). Nothing (std::nullopt) when the
// command goes on.
std::optional<int> ReadCommandLine(int argc, char** argv, const char* command,
                                   const std::string& usage,
                                   std::initializer_list<OptionInfo> options,
                                   const std::function<void(const Arguments& args)>& read);

}  // namespace hoofline
