#pragma once

#include <cstdint>
#include <string>

namespace hoofline {

class PersonStore;

// When several people's names begin with `prefix`, tells on standard error that they exist:
// "hoofline COMMAND: N WHOs' names begin with "PREFIX"; the list is of the one marked *" and one
// name a line, the record `chosen` (the one the picker's search lands on) marked. Nothing for a
// prefix only one name has. Store errors pass through.
void TellSharedPrefix(const char* command, const char* who, const PersonStore& store,
                      const std::string& prefix, std::int64_t chosen);

}  // namespace hoofline
