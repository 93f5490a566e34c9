/*
 * Gives the commands one wording for errors and warnings on standard error, and turns the two
 * kinds of error into exit status 2 or 3, which a command can return directly.
 */
#include "cli/command_errors.h"

#include <cstdio>
#include <iostream>

namespace hoofline {

int ReportUsageError(const char* command, const UsageError& error, const std::string& usage) {
  std::cerr << "hoofline " << command << ": " << error.what() << "\n" << usage;
  return 2;
}

void ReportLoadWarnings(const char* command, const LoadResult& result) {
  for (const std::string& warning : result.warnings)
    std::cerr << "hoofline " << command << ": warning: " << warning << "\n";
}

int ReportCommandError(const char* command, const std::exception& error) {
  std::fflush(stdout);
  std::cerr << "hoofline " << command << ": " << error.what() << "\n";
  return 3;
}

}  // namespace hoofline
