#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/reports/combinations.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

// The combination list window (NoSuchCOMBO) without its widgets: the item tables, the window's
// texts, the selected line, the four sorts and the keys. The Qt view shows Line(0..Count()-1),
// mirrors Selected(), and routes Enter/Esc (KeyPress), the navigation keys and Backspace
// (KeyDown), mouse presses (MouseDown) and the RadioSort choice (RadioSortClick) here. The check
// boxes and the two buttons have no behaviour.
class ComboList {
 public:
  enum SortKey : int { kSortHorse = 0, kSortHuman = 1, kSortTrack = 2, kSortDate = 3 };

  static constexpr int kVisibleLines = 31;
  // After a sort the selected line is shown with up to this many lines below it.
  static constexpr int kRevealBelow = 15;
  static constexpr int kStayOpen = hoofline::kStayOpen;

  // Fills the window for one opening: the texts, the items in list order, ComboMarkHorse, the
  // preselected line and ComboSort = 0.
  void Load(const ComboCaptions& captions, const Combinations& built, std::int32_t markHorse);

  const ComboCaptions& Captions() const { return captions_; }
  const ComboTables& Tables() const { return tables_; }
  int Count() const { return tables_.Count(); }
  // Line `index` (0-based) shows ComboText slot index + 1.
  const std::string& Line(int index) const { return tables_.ComboText.at(index + 1); }
  std::int32_t ComboMarkHorse() const { return markHorse_; }
  std::uint16_t ComboSort() const { return comboSort_; }

  // The selected line, -1 when none.
  int Selected() const { return selected_; }
  void Select(int line);
  std::optional<std::string> SelectedLine() const;

  // Esc -> kModalCancelled, Enter -> kModalChosen, anything else kStayOpen.
  int KeyPress(int character);
  // Backspace: the horse / partner sorts in turn; returns true when the lines were re-ordered
  // (the view then reveals the selection). Up, Down, Page Up, Page Down, Home and End move the
  // selection as a list box of 31 visible lines does. Nothing on an empty list.
  bool KeyDown(int virtualKey);
  // Any mouse button on the list chooses (kModalChosen); a press on a line selects it first.
  int MouseDown(int line);
  // The RadioSort choice (0..3): ComboSort := item and that sort. Returns true when it sorted
  // (false for an empty list or an item outside 0..3).
  bool RadioSortClick(int item);

  // The exchange sort over slots 1..N in all four tables; the selection follows the marked
  // horse. Equal keys are never exchanged (the result is the procedure's, not a stable sort).
  void SortComboList(SortKey key);
  // The key of slot k (1-based) for one sort, as compared byte by byte, unsigned.
  std::string SortKeyOf(SortKey key, int slot) const;

  // The reveal after a sort: the view shows line RevealTarget() (the selected line plus up to
  // 15 more, within the list) and keeps Selected() selected. RevealTopLine is the first
  // visible line that results when the list scrolls only as far as it must.
  int RevealTarget() const;
  int RevealTopLine(int visibleLines = kVisibleLines) const;

  // The opening posts 15 Down and then 15 Up arrow keys so that the list shows the preselected
  // line with the 15 lines below it. Moved literally they would leave the selection up to 15
  // lines above the preselected line when it is near the end of the list; so while these 30
  // keys arrive through KeyDown they scroll as usual, and after the last of them the
  // preselected line is selected again. Any other event ends this early.
  bool OpeningRevealPending() const { return openingKeys_ > 0; }

 private:
  void EndOpeningReveal() { openingKeys_ = 0; }

  ComboCaptions captions_;
  ComboTables tables_;
  std::int32_t markHorse_ = 0;
  std::uint16_t comboSort_ = 0;
  int selected_ = -1;
  int openingSelection_ = -1;
  int openingKeys_ = 0;
};

}  // namespace hoofline
