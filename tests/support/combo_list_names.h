#pragma once

// The horse names a combination list shows, top to bottom: columns 5..24 of each line with the
// trailing blanks cut.

#include <string>
#include <vector>

#include "viewer/windows/combo_list.h"

namespace hoofline::fixture {

inline std::vector<std::string> ShownHorses(const ComboList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) {
    std::string name = list.Line(i).substr(4, 20);
    name.erase(name.find_last_not_of(' ') + 1);
    names.push_back(name);
  }
  return names;
}

}  // namespace hoofline::fixture
