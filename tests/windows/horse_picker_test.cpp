// The horse picker: its slots around the nearest record, PickShift and its bounds, the scroll
// keys on the edge rows and the list's own movement, choosing and cancelling.

#include "viewer/windows/horse_picker.h"

#include <gtest/gtest.h>

#include <string>

namespace hoofline::testing {
namespace {

constexpr int kEnter = 13, kEscape = 27;
constexpr int kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36, kUp = 38, kDown = 40;

// The name carries the record number, so a check on a row's text also tells which record the row
// was filled from.
std::string NameOf(std::int64_t p) {
  return "HORSE " + std::to_string(p);
}

// A picker over a file of `records` horses, opened on HorseFind's answer `result`.
HorsePicker Opened(std::int32_t result, std::int64_t records = 1000) {
  HorsePicker picker;
  // The tests open on a negative result whose size is the record to centre on: -500 puts record
  // 500 in slot 0, which row 7 shows while PickShift is 0.
  picker.Fill(result, records, NameOf);
  return picker;
}

TEST(HorsePicker, FillerIsThirtyOneCharactersOfCode127) {
  EXPECT_EQ(HorsePicker::Filler(), std::string(31, '\x7F'));
}

TEST(HorsePicker, ResultMinusOneShowsFillerOnRowsZeroToSixAndRecordOneOnRowSeven) {
  const HorsePicker picker = Opened(-1);
  // Row 7 is record 1, so rows 0 to 6 would need records -6 to 0, which do not exist.
  for (int r = 0; r <= 6; ++r) EXPECT_EQ(picker.Row(r), HorsePicker::Filler()) << r;
  EXPECT_EQ(picker.Row(7), NameOf(1));
  EXPECT_EQ(picker.Row(14), NameOf(8));
  EXPECT_EQ(picker.Selected(), 7);
  EXPECT_EQ(picker.SelectedText(), NameOf(1));
  EXPECT_EQ(picker.PickShift(), 0);
}

TEST(HorsePicker, SlotsReachOneHundredTwentySevenEachWayWithinTheFile) {
  // Slot s holds record 500 + s, so the ends are 500 - 127 = 373 and 500 + 127 = 627.
  const HorsePicker picker = Opened(-500);
  EXPECT_EQ(picker.Slot(0), NameOf(500));
  EXPECT_EQ(picker.Slot(-127), NameOf(373));
  EXPECT_EQ(picker.Slot(127), NameOf(627));
  EXPECT_EQ(picker.Slot(-128), HorsePicker::Filler());  // never holds a name

  // Record 1000 is the last one. Slot 5 is 995 + 5 and still inside the file, while slot 6 would
  // be record 1001.
  const HorsePicker nearEnd = Opened(-995, 1000);
  EXPECT_EQ(nearEnd.Slot(5), NameOf(1000));
  EXPECT_EQ(nearEnd.Slot(6), HorsePicker::Filler());
  // A result of 0 (an empty file) and the most negative number stay within the slots.
  EXPECT_EQ(Opened(0, 0).Row(7), HorsePicker::Filler());
  // The negation of this number does not fit in 32 bits, so it must not be turned into a record
  // number with plain 32-bit arithmetic.
  EXPECT_EQ(Opened(INT32_MIN).Row(7), HorsePicker::Filler());
}

TEST(HorsePicker, ReopeningForgetsTheLastOpening) {
  HorsePicker picker = Opened(-500);
  picker.Select(14);
  // On row 14 End scrolls to the bound, so the picker has both a shift of 120 and a moved
  // selection for the next Fill to reset.
  picker.KeyDown(kEnd);
  picker.Fill(-3, 1000, NameOf);
  EXPECT_EQ(picker.PickShift(), 0);
  EXPECT_EQ(picker.Selected(), 7);
  EXPECT_EQ(picker.Row(7), NameOf(3));
  EXPECT_EQ(picker.Slot(127), NameOf(130));
}

TEST(HorsePicker, ScrollKeysActOnlyOnTheEdgeRows) {
  struct Case {
    const char* what;
    int fromRow, key;
    int shift, row;  // PickShift and the selected row afterwards
  };
  // The keys have two meanings. On the edge row in their direction they scroll and the selection
  // stays; on any other row they move only the selection and PickShift stays 0.
  const Case cases[] = {
      {"Down on row 14 scrolls one", 14, kDown, 1, 14},
      {"Down on row 3 moves the selection", 3, kDown, 0, 4},
      {"Up on row 0 scrolls one", 0, kUp, -1, 0},
      {"Up on row 5 moves the selection", 5, kUp, 0, 4},
      {"Page Down on row 14 scrolls four", 14, kPageDown, 4, 14},
      {"Page Down on row 3 goes to row 14", 3, kPageDown, 0, 14},
      {"Page Up on row 0 scrolls four", 0, kPageUp, -4, 0},
      {"Page Up on row 11 goes to row 0", 11, kPageUp, 0, 0},
      {"End on row 14 scrolls to the bound", 14, kEnd, 120, 14},
      {"End on row 7 goes to row 14", 7, kEnd, 0, 14},
      {"Home on row 0 scrolls to the bound", 0, kHome, -120, 0},
      {"Home on row 7 goes to row 0", 7, kHome, 0, 0},
  };
  for (const Case& c : cases) {
    // A new picker for each case, so the expected shift is counted from 0.
    HorsePicker picker = Opened(-500);
    picker.Select(c.fromRow);
    EXPECT_TRUE(picker.KeyDown(c.key)) << c.what;
    EXPECT_EQ(picker.PickShift(), c.shift) << c.what;
    EXPECT_EQ(picker.Selected(), c.row) << c.what;
    // The rows always show slots PickShift - 7 .. PickShift + 7.
    for (int r = 0; r < HorsePicker::kRows; ++r)
      EXPECT_EQ(picker.Row(r), picker.Slot(c.shift + r - 7)) << c.what;
  }
}

TEST(HorsePicker, AtTheBoundTheBottomRowShowsSlot127AndDownChangesNothingMore) {
  HorsePicker picker = Opened(-500);
  picker.Select(14);
  picker.KeyDown(kEnd);
  // Row 14 shows slot PickShift + 7, so 120 is the largest shift that stays within slot 127; in
  // the other direction row 0 reaches slot -127 at -120.
  EXPECT_EQ(picker.PickShift(), 120);
  EXPECT_EQ(picker.Row(14), picker.Slot(127));
  picker.KeyDown(kDown);
  picker.KeyDown(kPageDown);
  EXPECT_EQ(picker.PickShift(), 120);
  EXPECT_EQ(picker.Row(14), NameOf(627));

  picker.Select(0);
  picker.KeyDown(kHome);
  EXPECT_EQ(picker.PickShift(), -120);
  EXPECT_EQ(picker.Row(0), picker.Slot(-127));
  picker.KeyDown(kUp);
  EXPECT_EQ(picker.PickShift(), -120);
}

TEST(HorsePicker, OtherKeysAreLeftToTheList) {
  HorsePicker picker = Opened(-500);
  EXPECT_FALSE(picker.KeyDown(65));
  EXPECT_FALSE(picker.KeyDown(37));
  EXPECT_EQ(picker.Selected(), 7);
}

TEST(HorsePicker, EnterAndMouseChooseEscCancels) {
  HorsePicker picker = Opened(-500);
  EXPECT_EQ(picker.KeyPress(kEnter), 1);
  EXPECT_EQ(picker.KeyPress(kEscape), 2);
  EXPECT_EQ(picker.KeyPress('a'), HorsePicker::kStayOpen);
  // The press selects the row and chooses it in one step. With no shift, row 10 is slot 3, hence
  // record 503 below.
  EXPECT_EQ(picker.MouseDown(10), 1);
  EXPECT_EQ(picker.Selected(), 10);
  EXPECT_EQ(picker.SelectedText(), NameOf(503));
}

}  // namespace
}  // namespace hoofline::testing
