#pragma once

#include <random>
#include <string>

#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/combinations.h"

namespace hoofline::bench {

// A generated combination list of `n` lines (random names, partners, days and tracks), with
// the preselection a list without the current horse gets.
inline Combinations LongComboList(int n) {
  std::mt19937 random(11);
  auto letters = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('A' + random() % 26);
    return text;
  };
  Combinations c;
  for (int i = 0; i < n; ++i) {
    std::string line(kComboLineWidth, ' ');
    line.replace(0, 4, " 4+ ");
    line.replace(4, 20, PadText(20, letters(5 + random() % 12)));
    line.replace(26, 16, PadText(16, LowerText(letters(6) + " " + letters(5))));
    line.replace(44, 8, "01Jan24-");
    line.replace(54, 3, TrackCode(1 + random() % 30));
    c.tables.Add(line, MakeRaceKey(static_cast<DayNumber>(15000 + random() % 3000), 0x0421), 0,
                 i + 1);
  }
  c.preselected = kPreselectionLimit;
  return c;
}

}  // namespace hoofline::bench
