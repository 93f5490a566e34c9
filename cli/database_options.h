#pragma once

#include "cli/arguments.h"
#include "viewer/database/database_load.h"

namespace hoofline {

// The options of the commands that load the race database, as far as the command declares
// them: --data DIR and --today YYYY-MM-DD. Raises UsageError.
void ReadDatabaseOptions(const Arguments& args, LoadOptions& load);

}  // namespace hoofline
