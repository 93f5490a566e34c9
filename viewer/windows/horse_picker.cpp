/*
 * Keeps a short window of names scrolling over a fixed array of slots filled around one record.
 * Open hands Fill a decoder of database records, and Fill loads the slots. ShowPickRows copies the
 * visible slots into rows_ and must run after each change of slots_ or pickShift_, because Row
 * reads that copy. KeyDown scrolls through Step, while KeyPress and MouseDown answer with modal
 * results.
 */
#include "viewer/windows/horse_picker.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "viewer/database/horses.h"
#include "viewer/windows/list_box_keys.h"

namespace hoofline {

namespace {

constexpr int kPageSteps = 4;
constexpr int kFirstRow = 0;
constexpr int kLastRow = HorsePicker::kRows - 1;

}  // namespace

HorsePicker::HorsePicker() {
  slots_.fill(Filler());
  ShowPickRows();
}

const std::string& HorsePicker::Filler() {
  static const std::string filler(31, '\x7F');
  return filler;
}

void HorsePicker::Open(std::int32_t result, const Horses& horses) {
  const std::int64_t count = static_cast<std::int64_t>(horses.MainCount()) +
                             static_cast<std::int64_t>(horses.AddedCount());
  Fill(result, count, [&horses](std::int64_t p) {
    const HorseRecord record = horses.HorseRead(p);
    return UnpackName(record.PackedName(), 16, 24, 24);
  });
}

void HorsePicker::Fill(std::int32_t result, std::int64_t recordCount,
                       const std::function<std::string(std::int64_t)>& nameOf) {
  slots_.fill(Filler());
  // Widened first, since the absolute value of the lowest 32-bit number does not fit in 32 bits.
  const std::int64_t n = std::llabs(static_cast<long long>(result));
  for (int i = kFirstSlot; i <= kLastSlot; ++i) {
    const std::int64_t p = n + i;
    // Slots outside the file keep the filler: with n = 5, slot -4 holds record 1 and slots -127 to
    // -5 stay filler.
    if (p >= 1 && p <= recordCount) slots_[i + 128] = nameOf(p);
  }
  pickShift_ = 0;
  ShowPickRows();
  selected_ = kCentreRow;
}

const std::string& HorsePicker::Slot(int i) const {
  return slots_[std::clamp(i, -128, kLastSlot) + 128];
}

const std::string& HorsePicker::Row(int r) const {
  return rows_[std::clamp(r, kFirstRow, kLastRow)];
}

void HorsePicker::Select(int row) {
  selected_ = std::clamp(row, kFirstRow, kLastRow);
}

void HorsePicker::ShowPickRows() {
  // At shift 120 the last row shows slot 120 + 14 - 7 = 127, the last one filled; a larger
  // kShiftBound would run past it.
  for (int r = 0; r < kRows; ++r) rows_[r] = Slot(pickShift_ + r - kCentreRow);
}

void HorsePicker::Step(int direction) {
  if (direction < 0 && pickShift_ > -kShiftBound) --pickShift_;
  if (direction > 0 && pickShift_ < kShiftBound) ++pickShift_;
  ShowPickRows();
}

bool HorsePicker::KeyDown(int virtualKey) {
  // Worked out from the row selected before the scrolling, and stored only at the end.
  const std::optional<int> moved = ListBoxMove(virtualKey, selected_, kRows, kRows);
  if (!moved) return false;
  // On an edge row the keys towards that edge scroll the names first; the list's own movement
  // runs afterwards either way.
  if (selected_ == kFirstRow) {
    if (virtualKey == kKeyUp) Step(-1);
    if (virtualKey == kKeyPageUp)
      for (int i = 0; i < kPageSteps; ++i) Step(-1);
    if (virtualKey == kKeyHome)
      while (pickShift_ > -kShiftBound) Step(-1);
  }
  if (selected_ == kLastRow) {
    if (virtualKey == kKeyDown) Step(+1);
    // Step stops at the bound, so from shift 118 only two of the four steps move the names.
    if (virtualKey == kKeyPageDown)
      for (int i = 0; i < kPageSteps; ++i) Step(+1);
    if (virtualKey == kKeyEnd)
      while (pickShift_ < kShiftBound) Step(+1);
  }
  selected_ = *moved;
  return true;
}

int HorsePicker::KeyPress(int character) {
  if (character == kKeyEscape) return kModalCancelled;
  if (character == kKeyEnter) return kModalChosen;
  return kStayOpen;
}

int HorsePicker::MouseDown(int row) {
  // Select clamps, so a press below the last row chooses row 14.
  Select(row);
  return kModalChosen;
}

}  // namespace hoofline
