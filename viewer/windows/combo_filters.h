#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "viewer/reports/combinations.h"

namespace hoofline {

// The fifteen check boxes of the combination window, in their groups. Within a group the
// ticked boxes are alternatives; the groups must all pass; a group with nothing ticked passes
// every line.
enum ComboFilterBox : int {
  kColtsBox,    // sex: AgeMark set ("+")
  kFilliesBox,  //      AgeMark clear ("^")
  kYear2Box,    // age: 2
  kYear3Box,    //      3
  kYear4Box,    //      4 to 30
  kDirtBox,     // surface of the last start's race: bit 0 clear
  kTurfBox,     //                                   bit 0 set
  kShortBox,    // distance of that race: below 1760 yards
  kLongBox,     //                        1760 or more
  kWin0Box,     // career wins: 0
  kWin1Box,     //              1
  kWin2Box,     //              2
  kWin3Box,     //              3 or more
  kTrackBox,    // the last start's track is the chosen one
  kPartnerBox,  // the partner is the chosen one
};
inline constexpr int kComboFilterBoxes = 15;

// The names the command line gives the boxes, in box order.
const char* ComboFilterName(int box);
std::optional<int> ComboFilterFromName(const std::string& name);
// "colts fillies ... partner", the names in box order separated by blanks.
std::string ComboFilterNames();

// The partner number compared by the partner box: masked as the partner's kind (a trainer
// list's partner is a jockey, a jockey list's a trainer).
std::uint16_t PartnerNumber(ComboKind kind, std::uint16_t number);
// A number masked as the list's own person: a trainer's for a trainer list, else a jockey's.
std::uint16_t ListPersonNumber(ComboKind kind, std::uint16_t number);

struct ComboFilterState {
  std::array<bool, kComboFilterBoxes> ticked{};
  std::uint8_t track = 0;     // the track the Track box was ticked with
  std::uint16_t partner = 0;  // the PartnerNumber the partner box was ticked with

  bool AnyTicked() const;
};

// Whether the item in `slot` passes every group.
bool PassesComboFilters(const ComboFilterState& state, ComboKind kind, const ComboTables& tables,
                        int slot);

}  // namespace hoofline
