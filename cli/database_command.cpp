/*
 * Gives commands one place for loading the database, running their work on it and turning
 * exceptions into an exit status.
 */
#include "cli/database_command.h"

#include <exception>

#include "cli/command_errors.h"

namespace hoofline {

int RunOverDatabase(const char* command, const LoadOptions& load,
                    const std::function<int(Database& db, StartupGlobals& globals)>& body,
                    LoadWarnings warnings) {
  try {
    // Both live only for this call, so the body must not keep references to them.
    Database db;
    StartupGlobals globals;
    const LoadResult result = LoadDatabase(db, globals, load);
    if (warnings == LoadWarnings::Report) ReportLoadWarnings(command, result);
    return body(db, globals);
  } catch (const std::exception& e) {
    // DatabaseError and anything else the stores raise.
    return ReportCommandError(command, e);
  }
}

}  // namespace hoofline
