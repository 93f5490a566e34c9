#pragma once

#include <string>
#include <unordered_set>

#include "dbwriter/splitmix64.h"

namespace hoofline::dbwriter {

// Plausible horse and person names from word lists, only in the packed alphabet, never twice.
class SampleNames {
 public:
  explicit SampleNames(SplitMix64& random) : random_(random) {}

  std::string HorseName();   // at most 24 characters: "MIDNIGHT RIVER", "CATCH THE WIND"
  std::string PersonName();  // "SMITH JOHN A", "O'NEILL MARY": surname first

 private:
  std::string NewHorseName();
  std::string NewPersonName();

  SplitMix64& random_;
  std::unordered_set<std::string> horses_;
  std::unordered_set<std::string> people_;
};

}  // namespace hoofline::dbwriter
