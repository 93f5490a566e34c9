#pragma once

#include <exception>
#include <string>

#include "cli/arguments.h"
#include "viewer/database/database_load.h"

namespace hoofline {

// How a command ends on an error, the same for every command.

// A bad command line: "hoofline COMMAND: message" and the command's usage on standard error.
// Returns exit status 2.
int ReportUsageError(const char* command, const UsageError& error, const std::string& usage);
// A database or file error: what standard output holds is flushed first, so the message follows
// it, then "hoofline COMMAND: message" on standard error. Returns exit status 3.
int ReportCommandError(const char* command, const std::exception& error);
// The load's warnings, each as "hoofline COMMAND: warning: message" on standard error.
void ReportLoadWarnings(const char* command, const LoadResult& result);

}  // namespace hoofline
