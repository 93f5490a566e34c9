#include "viewer/windows/person_picker.h"

#include "viewer/database/people.h"
#include "viewer/database/records.h"
#include "viewer/windows/list_box_keys.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

const std::string PersonPicker::kFiller(PersonPicker::kNameWidth, '@');

void PersonPicker::Open(std::uint32_t start, PersonStore& store) {
  pickTyped_.clear();
  FillPersonSlots(start, store);
}

void PersonPicker::FillPersonSlots(std::uint32_t start, PersonStore& store) {
  store_ = &store;
  const std::int64_t count = std::int64_t{store.MainCount()} + store.AddedCount();
  PersonRecord person;
  for (int i = -kSlotsInUse; i <= kSlotsInUse; ++i) {
    const std::int64_t p = std::int64_t{start} + i;
    const std::size_t slot = Index(i);
    if (p >= 1 && p <= count) {
      store.Read(static_cast<std::uint32_t>(p), person);
      pickNames_[slot] = person.Name.substr(0, kNameWidth);
      // Readers mask the stored number; its top bits are not part of it.
      pickCodes_[slot] = store.Kind().NumberOf(person.Number);
      holdsPerson_[slot] = true;
    } else {
      // A filler slot keeps the code of an earlier filling, but carries no person.
      pickNames_[slot] = kFiller;
      holdsPerson_[slot] = false;
    }
  }
  pickShift_ = 0;
  ShowPickRows();
  selectedRow_ = kCentreRow;
}

void PersonPicker::ShowPickRows() {
  for (int r = 0; r < kRows; ++r) rows_[r] = PickName(pickShift_ + r - kCentreRow);
}

void PersonPicker::SelectRow(int row) {
  if (row >= 0 && row < kRows) selectedRow_ = row;
}

std::optional<std::uint16_t> PersonPicker::ChosenPerson() const {
  const int slot = pickShift_ + selectedRow_ - kCentreRow;
  if (!SlotHoldsPerson(slot)) return std::nullopt;
  return PickCode(slot);
}

void PersonPicker::StepUp(int steps) {
  for (int s = 0; s < steps; ++s) {
    if (pickShift_ > -kShiftBound) --pickShift_;
    ShowPickRows();
  }
}

void PersonPicker::StepDown(int steps) {
  for (int s = 0; s < steps; ++s) {
    if (pickShift_ < kShiftBound) ++pickShift_;
    ShowPickRows();
  }
}

void PersonPicker::KeyDown(int virtualKey) {
  const bool top = selectedRow_ == 0;
  const bool bottom = selectedRow_ == kRows - 1;
  switch (virtualKey) {
    case kKeyUp:
      pickTyped_.clear();
      if (top) StepUp(1);
      break;
    case kKeyDown:
      pickTyped_.clear();
      if (bottom) StepDown(1);
      break;
    case kKeyPageUp:
      pickTyped_.clear();
      if (top) StepUp(4);
      break;
    case kKeyPageDown:
      pickTyped_.clear();
      if (bottom) StepDown(4);
      break;
    case kKeyHome:
      pickTyped_.clear();
      if (top) StepUp(pickShift_ + kShiftBound);
      break;
    case kKeyEnd:
      pickTyped_.clear();
      if (bottom) StepDown(kShiftBound - pickShift_);
      break;
    default:
      return;
  }
  // The list's own handling runs afterwards (all 15 rows visible); on an edge row it keeps the
  // selection there.
  selectedRow_ = ListBoxMove(virtualKey, selectedRow_, kRows, kRows).value_or(selectedRow_);
}

int PersonPicker::KeyPress(int character) {
  if (character == kKeyEscape) return kModalCancelled;
  if (character == kKeyEnter) return kModalChosen;
  if (character == kKeyBackspace) {
    pickTyped_.clear();  // the whole typed text, not one character
    return kStayOpen;
  }
  if (character >= 32 && character <= 127) Type(static_cast<char>(character));
  return kStayOpen;
}

void PersonPicker::Type(char character) {
  if (store_ == nullptr) return;
  // At 16 characters the search only runs again on the text already typed.
  if (pickTyped_.size() < kMaxTyped) pickTyped_.push_back(character);
  // The picker keeps the found record's low 14 bits (jockeys) or 15 bits (trainers) only.
  const std::uint32_t record = store_->Find(pickTyped_).record & store_->Kind().numberMask;
  if (record == 0) {
    // No name begins with the text: the keystroke is dropped again.
    if (!pickTyped_.empty()) pickTyped_.pop_back();
    return;
  }
  FillPersonSlots(record, *store_);
}

int PersonPicker::MouseDown(int row) {
  SelectRow(row);
  return kModalChosen;
}

}  // namespace hoofline
