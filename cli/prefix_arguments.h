#pragma once

#include <cstddef>
#include <string>

#include "cli/arguments.h"

namespace hoofline {

// The words of the commands that list the names beginning with a PREFIX: the one PREFIX word
// (in capitals) and --limit N (0, all, when not given). Raises UsageError.
void ReadPrefixAndLimit(const Arguments& args, std::string& prefix, std::size_t& limit);

}  // namespace hoofline
