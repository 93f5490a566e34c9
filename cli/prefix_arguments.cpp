/*
 * Checks and stores the words shared by the name-listing commands.
 */
#include "cli/prefix_arguments.h"

#include <vector>

#include "viewer/database/utilities.h"

namespace hoofline {

void ReadPrefixAndLimit(const Arguments& args, std::string& prefix, std::size_t& limit) {
  // Without the option, limit keeps the caller's value; a typed 0 is out of range.
  if (const auto value = args.Value("--limit"))
    limit = ParseNumberValue("--limit", *value, 1, 1000000000);
  const std::vector<std::string>& positional = args.Positional();
  if (positional.size() != 1)
    throw UsageError("one name PREFIX is needed (quote a prefix of several words)");
  prefix = UpperText(positional[0]);
}

}  // namespace hoofline
