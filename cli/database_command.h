#pragma once

#include <functional>

#include "viewer/database/database_load.h"

namespace hoofline {

// Whether a command tells the load's warnings on standard error before it runs.
enum class LoadWarnings { Quiet, Report };

// Loads the race database as `load` says and answers what `body` answers over it. A database
// or file error, from the load or from `body`, ends the command the way every command ends on
// one: ReportCommandError's message under `command` and exit status 3.
int RunOverDatabase(const char* command, const LoadOptions& load,
                    const std::function<int(Database& db, StartupGlobals& globals)>& body,
                    LoadWarnings warnings = LoadWarnings::Quiet);

}  // namespace hoofline
