#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hoofline {

class Horses;
class PersonStore;

// Every record of a name store whose name begins with a prefix, in name order: in each sorted
// run the walk starts at the first record with the prefix (found by halving) and goes on while
// the names keep it, so no match is left out, whichever record the store's own search lands on.
// `limit` 0 means all. Store errors (DatabaseError) pass through.
struct NameMatch {
  std::string name;  // decoded, trailing blanks dropped
  std::int64_t record = 0;
};

// HORSE.IDX records; the prefix is upper-cased and cut to 24 characters.
std::vector<NameMatch> HorsesWithPrefix(const Horses& horses, const std::string& prefix,
                                        std::size_t limit = 0);
// jockey.IDX or trainer.IDX records; the prefix is upper-cased and cut to the 16 characters the
// store's search compares.
std::vector<NameMatch> PeopleWithPrefix(const PersonStore& store, const std::string& prefix,
                                        std::size_t limit = 0);

}  // namespace hoofline
