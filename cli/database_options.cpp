#include "cli/database_options.h"

namespace hoofline {

void ReadDatabaseOptions(const Arguments& args, LoadOptions& load) {
  // The argument reader already refuses an empty value.
  if (const auto data = args.Value("--data")) load.dataRoot = *data;
  if (const auto today = args.Value("--today")) load.today = ParseDateValue("--today", *today);
}

}  // namespace hoofline
