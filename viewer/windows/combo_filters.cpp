/*
 * Decides which lines of the combination list survive the ticked boxes, and turns boxes into names
 * and back. PassesComboFilters takes one slot's facts through the groups in turn and answers false
 * at the first group that fails. The track and partner boxes stand alone and compare with the
 * values held in the state, not with the selected line.
 */
#include "viewer/windows/combo_filters.h"

namespace hoofline {

namespace {

// Indexed by ComboFilterBox, so the names must keep the enum's order. A missing name would leave a
// null pointer at the end, which ComboFilterFromName would then compare with.
constexpr const char* kNames[kComboFilterBoxes] = {
    "colts", "fillies", "2yo",  "3yo",   "4up",  "dirt",  "turf",    "short",
    "long",  "maiden",  "1win", "2wins", "open", "track", "partner",
};

// With an age box ticked, ages 0, 1 and 31 or more fail the whole group.
constexpr std::uint8_t kOldestAge = 30;

// A group of boxes first..last passes when none is ticked or a ticked one holds.
template <typename Holds>
bool GroupPasses(const ComboFilterState& state, int first, int last, Holds holds) {
  bool any = false;
  for (int box = first; box <= last; ++box) {
    if (!state.ticked[box]) continue;
    any = true;
    if (holds(box)) return true;
  }
  return !any;
}

}  // namespace

const char* ComboFilterName(int box) {
  return box >= 0 && box < kComboFilterBoxes ? kNames[box] : "";
}

std::optional<int> ComboFilterFromName(const std::string& name) {
  for (int box = 0; box < kComboFilterBoxes; ++box) {
    if (name == kNames[box]) return box;
  }
  return std::nullopt;
}

std::string ComboFilterNames() {
  std::string names;
  for (int box = 0; box < kComboFilterBoxes; ++box) {
    if (box > 0) names += ' ';
    names += kNames[box];
  }
  return names;
}

std::uint16_t PartnerNumber(ComboKind kind, std::uint16_t number) {
  return kind == ComboKind::Trainer ? JockeyNumberOf(number) : TrainerNumberOf(number);
}

std::uint16_t ListPersonNumber(ComboKind kind, std::uint16_t number) {
  return kind == ComboKind::Trainer ? TrainerNumberOf(number) : JockeyNumberOf(number);
}

bool ComboFilterState::AnyTicked() const {
  for (const bool t : ticked) {
    if (t) return true;
  }
  return false;
}

bool PassesComboFilters(const ComboFilterState& state, ComboKind kind, const ComboTables& tables,
                        int slot) {
  const ComboFacts& f = tables.Facts[slot];
  if (!GroupPasses(state, kColtsBox, kFilliesBox,
                   [&](int box) { return f.ageMark == (box == kColtsBox); })) {
    return false;
  }
  if (!GroupPasses(state, kYear2Box, kYear4Box, [&](int box) {
        if (box == kYear2Box) return f.age == 2;
        if (box == kYear3Box) return f.age == 3;
        return f.age >= 4 && f.age <= kOldestAge;
      })) {
    return false;
  }
  // A line whose last start has no chart fails a group with anything ticked.
  if (!GroupPasses(state, kDirtBox, kTurfBox,
                   [&](int box) { return f.lastFound && f.turf == (box == kTurfBox); })) {
    return false;
  }
  // A distance of exactly kRouteYards counts as long.
  if (!GroupPasses(state, kShortBox, kLongBox, [&](int box) {
        return f.lastFound && (f.distance >= kRouteYards) == (box == kLongBox);
      })) {
    return false;
  }
  // The win boxes must stay consecutive: kWin2Box is 11 and kWin0Box 9, so the box stands for 2
  // wins.
  if (!GroupPasses(state, kWin0Box, kWin3Box, [&](int box) {
        const std::uint32_t wins = static_cast<std::uint32_t>(box - kWin0Box);
        return box == kWin3Box ? f.wins >= 3 : f.wins == wins;
      })) {
    return false;
  }
  if (state.ticked[kTrackBox] && !(f.lastFound && f.track == state.track)) return false;
  // Both sides are masked by PartnerNumber, so they compare equal for the same partner.
  if (state.ticked[kPartnerBox] && PartnerNumber(kind, tables.ComboHuman[slot]) != state.partner) {
    return false;
  }
  return true;
}

}  // namespace hoofline
