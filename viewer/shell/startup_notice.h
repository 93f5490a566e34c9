#pragma once

#include <string>
#include <vector>

namespace hoofline {

// The maker's contact box of the start-up notice. Placeholder settings: no real company.
struct MakerContact {
  std::string company;
  std::string tagline;
  std::string street;
  std::string suite;
  std::string town;  // town, state and postal code
  std::string web;
  std::string telephone;  // the notice adds " (texts OK)"
  std::string mail;
};

const MakerContact& DefaultMakerContact();

// The 24 CP437 lines (0..23) GLASS shows before the first report: the symbol notice, the maker's
// contact box and the "updated through" line with `lastChartText` (cut to 15 characters). With
// `sampleData` (the data folder holds the generated sample) the bottom row says "sample data",
// under "updated through"; otherwise it is blank.
std::vector<std::string> StartupNotice(const std::string& lastChartText, bool sampleData = false,
                                       const MakerContact& maker = DefaultMakerContact());

}  // namespace hoofline
