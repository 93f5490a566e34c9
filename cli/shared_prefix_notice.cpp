/*
 * Lists on standard error the people who share a typed prefix, marking the one already chosen.
 */
#include "cli/shared_prefix_notice.h"

#include <iostream>
#include <vector>

#include "common/cp437.h"
#include "viewer/database/people.h"
#include "viewer/windows/name_matches.h"

namespace hoofline {

void TellSharedPrefix(const char* command, const char* who, const PersonStore& store,
                      const std::string& prefix, std::int64_t chosen) {
  const std::vector<NameMatch> matches = PeopleWithPrefix(store, prefix);
  // A single match leaves no doubt about who was meant, so nothing is said.
  if (matches.size() < 2) return;
  std::cerr << "hoofline " << command << ": " << matches.size() << " " << who
            << "s' names begin with \"" << Cp437ToUtf8(prefix)
            << "\"; the list is of the one marked *\n";
  for (const NameMatch& match : matches) {
    // Compared by record number, so two people of the same name are still told apart.
    std::cerr << (match.record == chosen ? "* " : "  ") << Cp437ToUtf8(match.name) << "\n";
  }
}

}  // namespace hoofline
