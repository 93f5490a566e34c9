#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/reports/combinations.h"
#include "viewer/windows/combo_filters.h"
#include "viewer/windows/combo_statistics.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

// The combination list window (NoSuchCOMBO) without its widgets: the item tables, the window's
// texts, the selected line and the first visible one, the four sorts, the filters with their
// statistics and the keys. The Qt view shows Line(0..Count()-1) from TopLine(), mirrors
// Selected(), and routes Enter/Esc (KeyPress), the
// navigation keys and Backspace (KeyDown), mouse presses (MouseDown), the RadioSort choice
// (RadioSortClick), the check boxes (Tick), RESET (Reset) and its scrolling (ScrollTo) here.
//
// The shown lines are the items of the full list, in the full list's order, that pass every
// filter group; the lines, the selection and the keys count shown lines. A sort re-orders the
// full list.
class ComboList {
 public:
  enum SortKey : int { kSortHorse = 0, kSortHuman = 1, kSortTrack = 2, kSortDate = 3 };

  static constexpr int kVisibleLines = 31;
  // At the opening and after a sort the selected line is shown with up to this many lines
  // below it (see TopLine).
  static constexpr int kRevealBelow = 15;
  static constexpr int kStayOpen = hoofline::kStayOpen;

  // Fills the window for one opening: the texts, the items in list order with their careers,
  // ComboMarkHorse, the preselected line (revealed), ComboSort = 0 and every box clear.
  void Load(const ComboCaptions& captions, Combinations built, std::int32_t markHorse);

  const ComboCaptions& Captions() const { return captions_; }
  const ComboTables& Tables() const { return tables_; }
  ComboKind Kind() const { return kind_; }
  // The shown lines; with no box ticked, every item.
  int Count() const { return static_cast<int>(shown_.size()); }
  int FullCount() const { return tables_.Count(); }
  // Shown line `index` (0-based); with no box ticked, ComboText slot index + 1.
  const std::string& Line(int index) const { return tables_.ComboText.at(SlotOf(index)); }
  // The slot (1-based) of shown line `index`.
  int SlotOf(int index) const { return shown_.at(index); }
  std::int32_t ComboMarkHorse() const { return markHorse_; }
  std::uint16_t ComboSort() const { return comboSort_; }

  // The rows the view shows at once (Page Up and Page Down move by them); 31 unless the view
  // gives room to other controls. A new height keeps the first visible line within the list;
  // while the list still stands as the opening or a sort revealed it, the reveal is made again
  // for the new height.
  void SetVisibleLines(int lines);
  int VisibleLines() const { return visibleLines_; }

  // The first visible line, as a list box of VisibleLines() lines keeps it; the view shows the
  // list from here. The opening and every sort reveal the selected line: it is shown with up to
  // 15 lines below it, so that the horses that follow it in the list's order are in view with
  // it rather than the selection standing on the bottom edge, and the list scrolls from its top
  // only as far as that needs (RevealTopLine). Every other key, click or filter change scrolls
  // only as far as it must to keep the selection in view (none when it is already).
  int TopLine() const { return top_; }
  // The user scrolled the list (the wheel, the scroll bar): `top` becomes the first visible
  // line, kept within the list; the selection stays where it is, in view or not.
  void ScrollTo(int top);
  // Counts the changes of the shown lines (their texts or order), so a view re-reads them only
  // when they changed and not on every selection move.
  std::uint64_t LinesRevision() const { return linesRevision_; }

  // The selected line, -1 when none.
  int Selected() const { return selected_; }
  void Select(int line);
  std::optional<std::string> SelectedLine() const;

  // Esc -> kModalCancelled, Enter -> kModalChosen, anything else kStayOpen.
  int KeyPress(int character);
  // Backspace: the horse / partner sorts in turn; returns true when the lines were re-ordered
  // (and the selection revealed). Up, Down, Page Up, Page Down, Home and End move the selection
  // as a list box of VisibleLines() lines does. Nothing on an empty list.
  bool KeyDown(int virtualKey);
  // Any mouse button on the list chooses (kModalChosen); a press on a line selects it first.
  int MouseDown(int line);
  // The RadioSort choice (0..3): ComboSort := item and that sort. Returns true when it sorted
  // (false for an empty list or an item outside 0..3).
  bool RadioSortClick(int item);
  // The order the list is in: the last sort's key, nothing while it is in built order.
  std::optional<SortKey> Order() const { return order_; }

  // Ticks or clears one box (ComboFilterBox) and shows the lines that pass. Track and the
  // partner box take the selected line's track or partner; ticking Track with no selected line
  // or one whose last start has no chart, or the partner box with no selected line, changes
  // nothing. The selection stays on the same item when it is still shown, else goes to the
  // first shown line after it, else the last shown line before it. Answers whether the box is
  // ticked afterwards.
  bool Tick(int box, bool ticked);
  // RESET: every box clear and the whole list shown.
  void Reset();
  const ComboFilterState& Filters() const { return filters_; }

  // The statistics of the shown lines, recomputed at every change of the filters or the order:
  // "N horses  S starts  W wins  W%  top-3 T%".
  std::string StatisticsText() const { return StatisticsLine(statistics_); }
  // "with <partner>: ..." for the selected line's partner; nothing when no line is shown.
  std::optional<std::string> PartnerText() const;
  const ComboStatistics& Statistics() const { return statistics_; }
  // A shown item's career, newest start first.
  const CareerStart* CareerOf(int slot, std::uint32_t& count) const;

  // The exchange sort over slots 1..N in all the tables; the selection follows the marked
  // horse. Equal keys are never exchanged (the result is the procedure's, not a stable sort);
  // the keys are compared as ranks (ExchangeSortOrder), which gives the same exchanges.
  void SortComboList(SortKey key);
  // The key of slot k (1-based) for one sort, as compared byte by byte, unsigned.
  std::string SortKeyOf(SortKey key, int slot) const;

  // The reveal of the selected line: RevealTarget() is the selected line plus up to 15 more,
  // within the list; RevealTopLine the first visible line that shows it when the list scrolls
  // from its top only as far as it must.
  int RevealTarget() const;
  int RevealTopLine(int visibleLines = kVisibleLines) const;

 private:
  // The first visible line := RevealTopLine (kept as it is, within the list, when nothing is
  // selected).
  void RevealSelection();
  // Scrolls only as far as it must to bring the selected line into view.
  void KeepSelectionInView();
  void KeepTopInList();
  bool TickBox(int box, bool ticked);
  // The shown lines and the statistics again after the filters or the order changed; the
  // selection follows anchor_.
  void ShowFiltered();
  // Selects shown line `line` (or none) and remembers its item.
  void SelectShown(int line);
  // The selected item's 0-based full-list position for the sort, -1 when none.
  int SortSelection() const { return anchor_ > 0 ? anchor_ - 1 : -1; }
  void AfterSort(int sel, SortKey key);

  ComboCaptions captions_;
  ComboTables tables_;
  std::vector<CareerStart> careers_;
  ComboKind kind_ = ComboKind::Trainer;
  std::uint16_t person_ = 0;
  std::int32_t markHorse_ = 0;
  std::uint16_t comboSort_ = 0;
  std::optional<SortKey> order_;
  ComboFilterState filters_;
  std::vector<int> shown_;  // slots of the shown lines, ascending
  ComboStatistics statistics_;
  int visibleLines_ = kVisibleLines;
  std::uint64_t linesRevision_ = 0;
  int selected_ = -1;      // the shown line
  int anchor_ = 0;         // the slot of the selected item; kept while filters hide it
  int top_ = 0;            // the first visible line
  bool revealed_ = false;  // top_ is the last reveal's and nothing has moved it since
};

}  // namespace hoofline
