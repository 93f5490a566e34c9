#include "cli/database_options.h"

namespace hoofline {

void ReadDatabaseOptions(const Arguments& args, LoadOptions& load) {
  if (const auto data = args.Value("--data")) {
    if (data->empty()) throw UsageError("--data needs a folder");
    load.dataRoot = *data;
  }
  if (const auto today = args.Value("--today")) load.today = ParseDateValue("--today", *today);
}

}  // namespace hoofline
