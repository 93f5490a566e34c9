#include "viewer/windows/combo_list.h"

#include <algorithm>

#include "viewer/windows/list_box_keys.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

namespace {

// Columns `first`..`last` (1-based) of a line; a short line gives what it has.
std::string Columns(const std::string& text, std::size_t first, std::size_t last) {
  if (text.size() < first) return std::string();
  return text.substr(first - 1, last - first + 1);
}

constexpr int kOpeningKeys = 2 * ComboList::kRevealBelow;

}  // namespace

void ComboList::Load(const ComboCaptions& captions, const Combinations& built,
                     std::int32_t markHorse) {
  captions_ = captions;
  tables_ = built.tables;
  markHorse_ = markHorse;
  comboSort_ = 0;
  selected_ = built.preselected;
  if (selected_ >= Count()) selected_ = -1;
  openingSelection_ = selected_;
  openingKeys_ = Count() > 0 ? kOpeningKeys : 0;
}

void ComboList::Select(int line) {
  EndOpeningReveal();
  if (line >= 0 && line < Count()) selected_ = line;
}

std::optional<std::string> ComboList::SelectedLine() const {
  if (selected_ < 0 || selected_ >= Count()) return std::nullopt;
  return Line(selected_);
}

int ComboList::KeyPress(int character) {
  EndOpeningReveal();
  if (character == kKeyEscape) return kModalCancelled;
  if (character == kKeyEnter) return kModalChosen;
  return kStayOpen;
}

bool ComboList::KeyDown(int virtualKey) {
  if (Count() == 0) return false;
  if (virtualKey == kKeyBackspace) {
    EndOpeningReveal();
    comboSort_ = static_cast<std::uint16_t>((comboSort_ + 1) & 1);
    SortComboList(comboSort_ == 0 ? kSortHorse : kSortHuman);
    return true;
  }
  const bool openingKey = openingKeys_ > 0 && (virtualKey == kKeyDown || virtualKey == kKeyUp);
  if (!openingKey) EndOpeningReveal();
  selected_ = ListBoxMove(virtualKey, selected_, Count(), kVisibleLines).value_or(selected_);
  if (openingKey && --openingKeys_ == 0) selected_ = openingSelection_;
  return false;
}

int ComboList::MouseDown(int line) {
  Select(line);
  return kModalChosen;
}

bool ComboList::RadioSortClick(int item) {
  EndOpeningReveal();
  if (Count() == 0 || item < kSortHorse || item > kSortDate) return false;
  comboSort_ = static_cast<std::uint16_t>(item);
  SortComboList(static_cast<SortKey>(item));
  return true;
}

std::string ComboList::SortKeyOf(SortKey key, int slot) const {
  const std::string& text = tables_.ComboText[slot];
  switch (key) {
    case kSortHorse:
      return Columns(text, 5, 24);
    case kSortHuman:
      return Columns(text, 27, 41) + Columns(text, 5, 11);
    case kSortTrack:
      return Columns(text, 55, 57) + Columns(text, 5, 24);
    case kSortDate: {
      const DayNumber day = KeyDay(tables_.ComboRace[slot]);
      std::string k;
      k.push_back(static_cast<char>(day >> 8));  // high byte first
      k.push_back(static_cast<char>(day & 0xFF));
      return k + Columns(text, 5, 24);
    }
  }
  return std::string();
}

void ComboList::SortComboList(SortKey key) {
  const int n = Count();
  int sel = selected_;
  // The keys are built once and travel with their slots; std::string compares its characters
  // as unsigned bytes, a prefix before the longer string.
  std::vector<std::string> keys(n + 1);
  for (int k = 1; k <= n; ++k) keys[k] = SortKeyOf(key, k);
  const bool descending = key == kSortDate;
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const int order = keys[i].compare(keys[j]);
      const bool outOfOrder = descending ? order < 0 : order > 0;
      if (!outOfOrder) continue;
      tables_.Exchange(i, j);
      std::swap(keys[i], keys[j]);
      if (tables_.ComboHorse[i] == markHorse_) sel = i - 1;
      if (tables_.ComboHorse[j] == markHorse_) sel = j - 1;
    }
  }
  selected_ = sel;
}

int ComboList::RevealTarget() const {
  if (selected_ < 0) return -1;
  return std::min(selected_ + kRevealBelow, Count() - 1);
}

int ComboList::RevealTopLine(int visibleLines) const {
  const int target = RevealTarget();
  if (target < 0) return 0;
  // The reveal starts from the top of the list and scrolls down only as far as it must.
  return std::max(0, target - (visibleLines - 1));
}

}  // namespace hoofline
