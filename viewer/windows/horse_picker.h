#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "viewer/windows/window_keys.h"

namespace hoofline {

class Horses;

// The horse picker (TNoSuchHORSE) offered when a typed name is not in
// HORSE.IDX. 255 name slots around the nearest record, a 15-row window over them moved by
// PickShift, the selection, and the keys and mouse presses that scroll and choose.
class HorsePicker {
 public:
  static constexpr int kFirstSlot = -127;
  static constexpr int kLastSlot = 127;
  static constexpr int kShiftBound = 120;  // PickShift stays within -120..120
  static constexpr int kRows = 15;
  static constexpr int kCentreRow = 7;
  // A key or press that does not close the window.
  static constexpr int kStayOpen = hoofline::kStayOpen;

  HorsePicker();

  // 31 characters of code 127: the text of a slot outside the file.
  static const std::string& Filler();

  // OpenHorsePicker's filling: `result` is the nearest record a failed search ended at
  // (HorseFound::nearest; a negative number counts as its absolute value). Slot i holds record
  // |result| + i decoded to 24 characters, or the filler outside 1..MainCount + AddedCount. Then
  // PickShift 0, ShowPickRows, row 7 selected. The caller shows the window modally afterwards.
  // Raises DatabaseError on a read error.
  void Open(std::int32_t result, const Horses& horses);
  // The same filling from any source of names: `nameOf(p)` for p in 1..recordCount.
  void Fill(std::int32_t result, std::int64_t recordCount,
            const std::function<std::string(std::int64_t)>& nameOf);

  const std::string& Slot(int i) const;  // -128..127 (slot -128 never holds a name)
  int PickShift() const { return pickShift_; }
  // Row r (0..14) shows slot PickShift + r - 7.
  const std::string& Row(int r) const;
  int Selected() const { return selected_; }
  void Select(int row);  // kept within 0..14
  const std::string& SelectedText() const { return Row(selected_); }

  // A key going down on the list: on the edge rows Up/Down/Page Up/Page Down/Home/End scroll
  // the names (one, four or all the steps the bound allows), then the list's own movement runs
  // (one row, a page of 14 rows, or to the first/last row). Returns whether the key was one
  // of those six (the view then leaves it alone).
  bool KeyDown(int virtualKey);
  // A typed character: Enter chooses (modal result 1), Esc cancels (2); others kStayOpen.
  int KeyPress(int character);
  // A mouse press (any button) on row `row`: selected and chosen, modal result 1.
  int MouseDown(int row);

 private:
  void ShowPickRows();
  // One step of PickShift if the bound allows it, then ShowPickRows.
  void Step(int direction);

  std::array<std::string, 256> slots_;  // slot i at index i + 128
  std::array<std::string, kRows> rows_;
  int pickShift_ = 0;
  int selected_ = kCentreRow;
};

}  // namespace hoofline
