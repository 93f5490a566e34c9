/*
 * Parses a command's words and runs its reader inside one try block, so that a UsageError from
 * either becomes status 2, while any other exception passes on to the caller.
 */
#include "cli/command_line.h"

#include <iostream>

#include "cli/command_errors.h"

namespace hoofline {

std::optional<int> ReadCommandLine(int argc, char** argv, const char* command,
                                   const std::string& usage,
                                   std::initializer_list<OptionInfo> options,
                                   const std::function<void(const Arguments& args)>& read) {
  try {
    const Arguments args(argc, argv, options);
    // Tested before read runs, so --help is answered even when a needed word is absent.
    if (args.Help()) {
      std::cout << usage;
      return 0;
    }
    read(args);
  } catch (const UsageError& e) {
    return ReportUsageError(command, e, usage);
  }
  return std::nullopt;
}

}  // namespace hoofline
