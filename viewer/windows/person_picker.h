#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "viewer/windows/window_keys.h"

namespace hoofline {

class PersonStore;

// The trainer and jockey pickers (NoSuchTRAINER, NoSuchJockey): 15 rows over a table of the
// names that lie around one record of trainer.IDX or jockey.IDX, scrolled with the keys and
// re-centred by typing. The Qt view shows Rows(), mirrors SelectedRow() and routes its keys,
// characters and mouse presses here, so the view and the tests share one behaviour.
class PersonPicker {
 public:
  enum class Kind { Trainer, Jockey };

  static constexpr int kRows = 15;
  static constexpr int kCentreRow = 7;
  static constexpr int kFirstSlot = -128;
  static constexpr int kSlotCount = 256;
  static constexpr int kSlotsInUse = 63;  // slots -63..63 are filled
  static constexpr int kShiftBound = 56;  // PickShift stays within -56..56
  static constexpr std::size_t kMaxTyped = 16;
  static constexpr std::size_t kNameWidth = 16;
  static const std::string kFiller;  // the text of a slot outside the file

  // What a key press or mouse press asks of the window.
  static constexpr int kStayOpen = hoofline::kStayOpen;

  explicit PersonPicker(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }

  // OpenPersonPicker without the showing: empties PickTyped and fills the slots around `start`
  // (a trainer.IDX / jockey.IDX record number). The store is kept for typing.
  void Open(std::uint32_t start, PersonStore& store);
  // Slots -63..63 around `start`; PickShift 0; the rows shown again; row 7 selected.
  void FillPersonSlots(std::uint32_t start, PersonStore& store);
  // Row r := slot PickShift + r - 7.
  void ShowPickRows();

  // The six scroll keys (Up, Down, Page Up, Page Down, Home, End), then the list's own movement
  // of the selection. Left, Right and other keys change nothing.
  void KeyDown(int virtualKey);
  // Enter -> kModalChosen, Esc -> kModalCancelled, otherwise typing (kStayOpen).
  int KeyPress(int character);
  // A press of any mouse button on `row` selects it and chooses (kModalChosen). A press below
  // the rows (row outside 0..14) keeps the selection and still chooses.
  int MouseDown(int row);

  // The rows as the list shows them.
  const std::array<std::string, kRows>& Rows() const { return rows_; }
  int SelectedRow() const { return selectedRow_; }
  void SelectRow(int row);
  const std::string& SelectedText() const { return rows_[selectedRow_]; }
  // The person on the selected row: the PickCodes entry of slot PickShift + row - 7; nothing
  // when that slot is a filler (a row outside the file carries no person).
  std::optional<std::uint16_t> ChosenPerson() const;

  // The tables, open to the view and the tests.
  const std::string& PickName(int slot) const { return pickNames_[Index(slot)]; }
  std::uint16_t PickCode(int slot) const { return pickCodes_[Index(slot)]; }
  bool SlotHoldsPerson(int slot) const { return holdsPerson_[Index(slot)]; }
  int PickShift() const { return pickShift_; }
  const std::string& PickTyped() const { return pickTyped_; }

 private:
  static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - kFirstSlot); }
  void StepUp(int steps);
  void StepDown(int steps);
  void Type(char character);

  Kind kind_;
  PersonStore* store_ = nullptr;
  std::array<std::string, kSlotCount> pickNames_{};
  std::array<std::uint16_t, kSlotCount> pickCodes_{};
  std::array<bool, kSlotCount> holdsPerson_{};
  int pickShift_ = 0;
  std::string pickTyped_;
  std::array<std::string, kRows> rows_{};
  int selectedRow_ = kCentreRow;
};

}  // namespace hoofline
