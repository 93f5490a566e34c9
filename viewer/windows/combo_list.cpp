/*
 * Holds the full list in tables_, the slots that pass the filters in shown_, and the selection
 * twice: selected_ is a 0-based shown line, anchor_ a 1-based slot of the full list. Loading,
 * ticking, resetting and sorting all go through ShowFiltered, which rebuilds shown_ and the
 * statistics and finds selected_ again from anchor_. Afterwards the list is scrolled, by
 * RevealSelection after loading or sorting and by KeepSelectionInView otherwise.
 */
#include "viewer/windows/combo_list.h"

#include <algorithm>
#include <utility>

#include "common/fixed_text.h"
#include "viewer/windows/combo_sort.h"
#include "viewer/windows/list_box_keys.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

namespace {}  // namespace

void ComboList::Load(const ComboCaptions& captions, Combinations built, std::int32_t markHorse) {
  captions_ = captions;
  tables_ = std::move(built.tables);
  careers_ = std::move(built.careers);
  kind_ = built.kind;
  person_ = built.person;
  markHorse_ = markHorse;
  comboSort_ = 0;
  order_.reset();
  filters_ = ComboFilterState{};
  // FullCount reads tables_, so the tables must have been moved in by now. A preselected item 4
  // gives anchor_ 5; -1 gives 0, no selection.
  const int preselected = built.preselected < FullCount() ? built.preselected : -1;
  anchor_ = preselected + 1;
  ShowFiltered();
  // With nothing selected RevealSelection keeps top_, which would otherwise still be the previous
  // opening's.
  top_ = 0;
  RevealSelection();
}

void ComboList::SetVisibleLines(int lines) {
  const int visible = lines > 0 ? lines : kVisibleLines;
  if (visible == visibleLines_) return;
  visibleLines_ = visible;
  // The window is laid out for its frame only as it shows, after the opening revealed the
  // preselected line for the height it had before.
  if (revealed_) {
    RevealSelection();
  } else {
    KeepTopInList();
  }
}

void ComboList::ScrollTo(int top) {
  top_ = top;
  KeepTopInList();
  // A later change of height must not undo the user's scrolling by revealing again.
  revealed_ = false;
}

void ComboList::KeepTopInList() {
  // With 40 lines and 31 visible, top_ goes up to 9. The inner max keeps the upper bound from
  // going negative on a list shorter than the window, which std::clamp does not allow.
  top_ = std::clamp(top_, 0, std::max(0, Count() - visibleLines_));
}

void ComboList::RevealSelection() {
  if (selected_ >= 0) top_ = RevealTopLine(visibleLines_);
  KeepTopInList();
  revealed_ = true;
}

void ComboList::KeepSelectionInView() {
  if (selected_ >= 0) {
    if (selected_ < top_) top_ = selected_;
    if (selected_ > top_ + visibleLines_ - 1) top_ = selected_ - (visibleLines_ - 1);
  }
  KeepTopInList();
  revealed_ = false;
}

void ComboList::ShowFiltered() {
  ++linesRevision_;
  shown_.clear();
  const bool all = !filters_.AnyTicked();
  // Ascending slots keep shown_ sorted, which the binary search below relies on.
  for (int slot = 1; slot <= FullCount(); ++slot) {
    if (all || PassesComboFilters(filters_, kind_, tables_, slot)) shown_.push_back(slot);
  }
  statistics_ = ComputeComboStatistics(kind_, person_, tables_, careers_, shown_);
  KeepTopInList();
  // When the filters hide everything anchor_ is left alone, so the selection comes back once lines
  // are shown again.
  if (anchor_ <= 0 || shown_.empty()) {
    selected_ = -1;
    return;
  }
  // The same item, else the first shown line after it, else the last one before it.
  const auto at = std::lower_bound(shown_.begin(), shown_.end(), anchor_);
  selected_ = at != shown_.end() ? static_cast<int>(at - shown_.begin()) : Count() - 1;
  anchor_ = shown_[selected_];  // the selection is now on this item
}

void ComboList::SelectShown(int line) {
  selected_ = line;
  if (line >= 0) anchor_ = shown_[line];
}

void ComboList::Select(int line) {
  if (line >= 0 && line < Count()) SelectShown(line);
  KeepSelectionInView();
}

std::optional<std::string> ComboList::SelectedLine() const {
  if (selected_ < 0 || selected_ >= Count()) return std::nullopt;
  return Line(selected_);
}

int ComboList::KeyPress(int character) {
  KeepSelectionInView();
  if (character == kKeyEscape) return kModalCancelled;
  if (character == kKeyEnter) return kModalChosen;
  return kStayOpen;
}

bool ComboList::KeyDown(int virtualKey) {
  if (FullCount() == 0) return false;
  if (virtualKey == kKeyBackspace) {
    // Horse and partner alternate; from the track sort (2) it goes to partner (1), from the date
    // sort (3) to horse (0). This comes before the test for shown lines because the sort works on
    // the full list even when the filters hide all of it.
    comboSort_ = static_cast<std::uint16_t>((comboSort_ + 1) & 1);
    SortComboList(comboSort_ == 0 ? kSortHorse : kSortHuman);
    return true;
  }
  if (Count() == 0) return false;
  SelectShown(ListBoxMove(virtualKey, selected_, Count(), visibleLines_).value_or(selected_));
  // Any key, moving or not, brings the selection back into view.
  KeepSelectionInView();
  return false;
}

int ComboList::MouseDown(int line) {
  Select(line);
  return kModalChosen;
}

bool ComboList::RadioSortClick(int item) {
  if (FullCount() == 0 || item < kSortHorse || item > kSortDate) {
    KeepSelectionInView();
    return false;
  }
  comboSort_ = static_cast<std::uint16_t>(item);
  SortComboList(static_cast<SortKey>(item));
  return true;
}

bool ComboList::Tick(int box, bool ticked) {
  const bool result = TickBox(box, ticked);
  KeepSelectionInView();
  return result;
}

bool ComboList::TickBox(int box, bool ticked) {
  if (box < 0 || box >= kComboFilterBoxes) return false;
  // The value is taken before ShowFiltered can move the selection. Ticking a box that is already
  // ticked takes the value of the line now selected; a refused tick answers the box's present
  // state.
  if (ticked && (box == kTrackBox || box == kPartnerBox)) {
    if (selected_ < 0) return filters_.ticked[box];
    const int slot = SlotOf(selected_);
    if (box == kTrackBox) {
      const ComboFacts& facts = tables_.Facts[slot];
      if (!facts.lastFound) return filters_.ticked[box];
      filters_.track = facts.track;
    } else {
      filters_.partner = PartnerNumber(kind_, tables_.ComboHuman[slot]);
    }
  }
  filters_.ticked[box] = ticked;
  ShowFiltered();
  return ticked;
}

void ComboList::Reset() {
  filters_ = ComboFilterState{};
  ShowFiltered();
  KeepSelectionInView();
}

std::optional<std::string> ComboList::PartnerText() const {
  if (selected_ < 0) return std::nullopt;
  const int slot = SlotOf(selected_);
  const auto found = statistics_.byPartner.find(PartnerNumber(kind_, tables_.ComboHuman[slot]));
  // A partner missing from the statistics is shown with an empty record.
  const StartRecord record = found != statistics_.byPartner.end() ? found->second : StartRecord{};
  return PartnerStatisticsLine(RightTrimmed(Columns(tables_.ComboText[slot], 27, 42)), record);
}

const CareerStart* ComboList::CareerOf(int slot, std::uint32_t& count) const {
  const ComboFacts& facts = tables_.Facts.at(slot);
  count = 0;
  // A slot without starts, or whose range ends beyond careers_, answers null with count 0. The
  // pointer otherwise leads into careers_, so it must not be kept past the next Load.
  if (facts.firstStart + facts.startCount > careers_.size() || facts.startCount == 0) {
    return nullptr;
  }
  count = facts.startCount;
  return careers_.data() + facts.firstStart;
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
      // The keys are compared byte by byte, so the high byte must lead: day 258 (1, 2) then sorts
      // after day 255 (0, 255).
      k.push_back(static_cast<char>(day >> 8));  // high byte first
      k.push_back(static_cast<char>(day & 0xFF));
      return k + Columns(text, 5, 24);
    }
  }
  return std::string();
}

void ComboList::SortComboList(SortKey key) {
  const int n = FullCount();
  std::vector<std::string> keys(n);
  std::vector<bool> marked(n);
  for (int k = 1; k <= n; ++k) {
    keys[k - 1] = SortKeyOf(key, k);
    marked[k - 1] = tables_.ComboHorse[k] == markHorse_;
  }
  int sel = SortSelection();
  // A date sort reverses the whole key, so horses of the same day run backwards too. sel is passed
  // in and out: it becomes the end position of a marked horse that moved, else it keeps its
  // position number, whichever item now stands there.
  const std::vector<int> order = ExchangeSortOrder(KeyRanks(keys, key == kSortDate), marked, sel);
  std::vector<int> slots(n + 1, 0);
  // The order counts items from 0 and the tables from 1: order 2, 0, 1 becomes slots 3, 1, 2, with
  // entry 0 unused.
  for (int k = 0; k < n; ++k) slots[k + 1] = order[k] + 1;
  tables_.Permute(slots);
  AfterSort(sel, key);
}

// Runs after the tables are permuted, because the filters and statistics must read the new order
// and old slot numbers no longer name the same items.
void ComboList::AfterSort(int sel, SortKey key) {
  order_ = key;
  anchor_ = sel + 1;
  ShowFiltered();
  RevealSelection();
}

int ComboList::RevealTarget() const {
  if (selected_ < 0) return -1;
  // The selected line with the horses that follow it in the list's order, not on the bottom
  // edge of the list with nothing after it in view.
  return std::min(selected_ + kRevealBelow, Count() - 1);
}

int ComboList::RevealTopLine(int visibleLines) const {
  const int target = RevealTarget();
  if (target < 0) return 0;
  // The reveal starts from the top of the list and scrolls down only as far as it must.
  return std::max(0, target - (visibleLines - 1));
}

}  // namespace hoofline
