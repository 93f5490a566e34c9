/*
 * Checks the picker of trainers and jockeys against a store opened on records the tests add
 * themselves. The picker shows fifteen rows as a window on slots -63 to 63: row r shows slot
 * PickShift + r - 7, so right after opening the start record is slot 0 on row 7. Typed characters
 * search the store and centre the slots on the match, while the movement keys shift the selection
 * or the window and empty the typed text. People are added before the store is opened, and the
 * picker is opened before it gets any key. What was chosen is then read from the selected row.
 */
#include "viewer/windows/person_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/store_fixture.h"
#include "viewer/shell/viewer_host.h"

namespace hoofline {
namespace {

using combos_test::OpenedFixture;

// The 28 names are in alphabetical order, so a trainer's place here is also its place in the name
// index. Tests rely on this, on the two names beginning with SM and on none beginning with SMQ.
const std::vector<std::string> kTrainerNames = {
    "ADAMS KEN", "BAKER TOM", "BROWN ANN", "CASSE MARK", "DIAZ LUIS",   "EVANS JO",   "FOX PAT",
    "GREEN AL",  "HILL MAY",  "JONES BOB", "KING RAY",   "LEE SAM",     "MOTT BILL",  "NASH IDA",
    "OWENS TY",  "PEREZ DAN", "QUINN LOU", "RICE LINDA", "SADLER JOHN", "SMITH JANE", "SMYTHE ROY",
    "STONE EVE", "TODD PAUL", "UPTON GUS", "VANCE OLA",  "WARD JIM",    "YOUNG KIM",  "ZITO NICK"};

std::string Padded(const std::string& name) {
  // Sixteen blanks are added before the cut, so a name of any length comes out at exactly 16
  // characters, which is how the picker shows it.
  return (name + std::string(16, ' ')).substr(0, 16);
}

class PersonPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : kTrainerNames) f_.fx.AddTrainer(name);
    // Two letters keep the 40 names distinct and in order: i = 0 gives AA, 25 gives AZ, 26 gives
    // BA and 39 gives BN.
    for (int i = 0; i < 40; ++i) {
      f_.fx.AddJockey("JOCKEY " + std::string(1, static_cast<char>('A' + i / 26)) +
                      static_cast<char>('A' + i % 26));
    }
    f_.Open();
  }
  // The trainer.IDX record holding a name.
  std::uint32_t RecordOf(const std::string& name) { return f_.db.trainers.Find(name).record; }
  void Type(PersonPicker& picker, const std::string& text) {
    // Each character must leave the picker open, including one that the search drops.
    for (char c : text) EXPECT_EQ(picker.KeyPress(c), PersonPicker::kStayOpen);
  }
  void Press(PersonPicker& picker, int key, int times = 1) {
    // The result of KeyDown is not looked at; the tests judge a key by the shift, the row and the
    // typed text it leaves.
    for (int i = 0; i < times; ++i) picker.KeyDown(key);
  }

  OpenedFixture f_;
};

TEST_F(PersonPickerTest, OpensCentredOnTheStartRecord) {
  PersonPicker picker(PersonPicker::Kind::Trainer);
  const std::uint32_t start = RecordOf("JONES BOB");
  picker.Open(start, f_.db.trainers);
  EXPECT_EQ(picker.PickShift(), 0);
  EXPECT_EQ(picker.SelectedRow(), 7);
  EXPECT_EQ(picker.SelectedText(), Padded("JONES BOB"));
  EXPECT_EQ(picker.Rows()[6], Padded("HILL MAY"));
  EXPECT_EQ(picker.Rows()[8], Padded("KING RAY"));
  for (int r = 0; r < PersonPicker::kRows; ++r) EXPECT_EQ(picker.Rows()[r], picker.PickName(r - 7));
  EXPECT_EQ(picker.ChosenPerson(), 10);  // JONES BOB was the tenth trainer added
}

TEST_F(PersonPickerTest, SlotsOutsideTheFileHoldTheFillerAndNoPerson) {
  PersonPicker picker(PersonPicker::Kind::Trainer);
  picker.Open(1, f_.db.trainers);
  // Slot 0 is the first record, so each slot below it lies before the start of the file.
  for (int slot = -63; slot <= 0 - 1; ++slot) {
    EXPECT_EQ(picker.PickName(slot), "@@@@@@@@@@@@@@@@") << slot;
    EXPECT_FALSE(picker.SlotHoldsPerson(slot));
  }
  EXPECT_EQ(picker.PickName(0), Padded("ADAMS KEN"));
  // With record 1 in slot 0, the 28th and last trainer is in slot 27, and slot 28 is already past
  // the end.
  EXPECT_EQ(picker.PickName(27), Padded("ZITO NICK"));
  EXPECT_EQ(picker.PickName(28), "@@@@@@@@@@@@@@@@");
  EXPECT_EQ(picker.Rows()[0], "@@@@@@@@@@@@@@@@");
  // Choosing a filler row names nobody.
  EXPECT_EQ(picker.MouseDown(3), kModalChosen);
  // Row 3 is slot -4 here. The press still reports a choice, so a caller has to look at
  // ChosenPerson before using it.
  EXPECT_FALSE(picker.ChosenPerson().has_value());
  picker.SelectRow(7);
  EXPECT_TRUE(picker.ChosenPerson().has_value());
}

TEST_F(PersonPickerTest, TypingRecentresAndDropsAKeyThatLeadsNowhere) {
  PersonPicker picker(PersonPicker::Kind::Trainer);
  picker.Open(RecordOf("ADAMS KEN"), f_.db.trainers);

  Type(picker, "S");
  EXPECT_EQ(picker.PickTyped(), "S");
  EXPECT_EQ(picker.SelectedText()[0], 'S');
  EXPECT_EQ(picker.PickShift(), 0);
  EXPECT_EQ(picker.SelectedRow(), 7);
  // The row the search returned, decoded again by the store.
  EXPECT_EQ(picker.SelectedText(), f_.db.trainers.Find("S").person.Name.substr(0, 16));

  // The selection is moved off row 7 so that its return there shows that the search centred the
  // list again.
  picker.SelectRow(2);
  Type(picker, "m");  // typed in lower case, searched in upper case
  EXPECT_EQ(picker.PickTyped(), "Sm");
  EXPECT_EQ(picker.SelectedText().substr(0, 2), "SM");
  EXPECT_EQ(picker.SelectedRow(), 7);
  const std::array<std::string, 15> rows = picker.Rows();

  // This time the key is dropped, and the selection has to stay on row 4 as well as the rows
  // staying the same.
  picker.SelectRow(4);
  Type(picker, "Q");  // no trainer name begins with SMQ
  EXPECT_EQ(picker.PickTyped(), "Sm");
  EXPECT_EQ(picker.Rows(), rows);
  EXPECT_EQ(picker.SelectedRow(), 4);

  // The search goes on from Sm, which shows that the dropped Q left nothing behind in the typed
  // text.
  Type(picker, "Y");
  EXPECT_EQ(picker.PickTyped(), "SmY");
  EXPECT_EQ(picker.SelectedText(), Padded("SMYTHE ROY"));
}

TEST_F(PersonPickerTest, BackspaceEmptiesAllTypedText) {
  PersonPicker picker(PersonPicker::Kind::Trainer);
  picker.Open(RecordOf("ADAMS KEN"), f_.db.trainers);
  Type(picker, "SMI");
  EXPECT_EQ(picker.PickTyped(), "SMI");
  // The rows are kept to show that Backspace empties the text without searching again, so the list
  // stays where SMI had put it.
  const std::array<std::string, 15> rows = picker.Rows();
  EXPECT_EQ(picker.KeyPress(kKeyBackspace), PersonPicker::kStayOpen);
  EXPECT_EQ(picker.PickTyped(), "");
  EXPECT_EQ(picker.Rows(), rows);  // nothing else changes
  Type(picker, "B");               // a new search
  EXPECT_EQ(picker.PickTyped(), "B");
  EXPECT_EQ(picker.SelectedText()[0], 'B');
  // Characters below 32 other than Backspace, Enter and Esc are ignored.
  EXPECT_EQ(picker.KeyPress(9), PersonPicker::kStayOpen);
  EXPECT_EQ(picker.PickTyped(), "B");
}

TEST_F(PersonPickerTest, TypedTextStopsAtSixteenCharacters) {
  PersonPicker picker(PersonPicker::Kind::Trainer);
  picker.Open(1, f_.db.trainers);
  Type(picker, "SADLER JOHN");
  EXPECT_EQ(picker.PickTyped(), "SADLER JOHN");
  // Eleven characters and five blanks make 16, the full width of the stored name, so the blanks
  // match its padding and the search keeps finding it.
  Type(picker, "     ");  // the stored name is blank-padded
  EXPECT_EQ(picker.PickTyped().size(), 16u);
  Type(picker, " ");  // at 16 characters the search runs again on the same text
  EXPECT_EQ(picker.PickTyped().size(), 16u);
  EXPECT_EQ(picker.SelectedText(), Padded("SADLER JOHN"));
}

TEST_F(PersonPickerTest, ScrollKeysActOnlyOnTheEdgeRows) {
  PersonPicker picker(PersonPicker::Kind::Trainer);
  picker.Open(RecordOf("MOTT BILL"), f_.db.trainers);
  // This leaves typed text behind, so the check after the Up keys can show that they emptied it.
  Type(picker, "K");  // re-centred on KING RAY
  ASSERT_EQ(picker.SelectedText(), Padded("KING RAY"));

  // Up moves the selection to row 0 (each key empties the typed text), then scrolls.
  Press(picker, kKeyUp, 7);
  EXPECT_EQ(picker.PickTyped(), "");
  // Seven steps take the selection from row 7 to row 0 without scrolling; the next Up is the first
  // to change the shift.
  EXPECT_EQ(picker.SelectedRow(), 0);
  EXPECT_EQ(picker.PickShift(), 0);
  Press(picker, kKeyUp);
  EXPECT_EQ(picker.SelectedRow(), 0);
  EXPECT_EQ(picker.PickShift(), -1);
  for (int r = 0; r < 15; ++r) EXPECT_EQ(picker.Rows()[r], picker.PickName(-8 + r)) << r;

  // Page Down away from the edge only moves the selection to row 14; on row 14 it scrolls four.
  picker.SelectRow(3);
  Press(picker, kKeyPageDown);
  EXPECT_EQ(picker.SelectedRow(), 14);
  EXPECT_EQ(picker.PickShift(), -1);
  Press(picker, kKeyPageDown);
  EXPECT_EQ(picker.SelectedRow(), 14);
  // Page Down on row 14 adds four to the shift of -1. Row 14 then shows slot 3 + 14 - 7 = 10.
  EXPECT_EQ(picker.PickShift(), 3);
  EXPECT_EQ(picker.Rows()[14], picker.PickName(10));

  // End and Home run to the bounds; at the bound the rows reach slot 63 / -63 exactly.
  Press(picker, kKeyEnd);
  // Row 14 shows slot PickShift + 7, so 56 is the last shift that keeps it within slot 63.
  EXPECT_EQ(picker.PickShift(), 56);
  EXPECT_EQ(picker.Rows()[14], picker.PickName(63));
  Press(picker, kKeyDown);
  EXPECT_EQ(picker.PickShift(), 56);
  Press(picker, kKeyHome);  // on row 14: only the selection moves
  EXPECT_EQ(picker.SelectedRow(), 0);
  EXPECT_EQ(picker.PickShift(), 56);
  Press(picker, kKeyHome);
  EXPECT_EQ(picker.PickShift(), -56);
  EXPECT_EQ(picker.Rows()[0], picker.PickName(-63));
  Press(picker, kKeyPageUp);
  EXPECT_EQ(picker.PickShift(), -56);

  // Left and Right change nothing, not even the typed text.
  Type(picker, "Z");
  Press(picker, kKeyLeft);
  Press(picker, kKeyRight);
  EXPECT_EQ(picker.PickTyped(), "Z");
}

TEST_F(PersonPickerTest, ChoosingRowTenAtShiftFiveHandsBackSlotEight) {
  PersonPicker picker(PersonPicker::Kind::Jockey);
  const std::uint32_t start = f_.db.jockeys.MapRead(12);
  picker.Open(start, f_.db.jockeys);
  // From row 7 End only moves the selection to row 14. The five Downs then scroll one each, giving
  // a shift of 5, and row 10 shows slot 5 + 10 - 7 = 8.
  Press(picker, kKeyEnd);  // to row 14
  Press(picker, kKeyDown, 5);
  ASSERT_EQ(picker.PickShift(), 5);
  EXPECT_EQ(picker.MouseDown(10), kModalChosen);
  EXPECT_EQ(picker.SelectedRow(), 10);
  ASSERT_TRUE(picker.ChosenPerson().has_value());
  EXPECT_EQ(*picker.ChosenPerson(), picker.PickCode(8));
  EXPECT_EQ(picker.SelectedText(), picker.PickName(8));
  PersonRecord person;
  // Slot 8 is the eighth record after the start, so the number is read straight from the index and
  // compared with the one the picker kept.
  f_.db.jockeys.Read(start + 8, person);
  EXPECT_EQ(picker.PickCode(8), person.Number);
}

TEST_F(PersonPickerTest, EnterAndEscClose) {
  PersonPicker picker(PersonPicker::Kind::Trainer);
  picker.Open(5, f_.db.trainers);
  EXPECT_EQ(picker.KeyPress(kKeyEnter), kModalChosen);
  EXPECT_EQ(picker.KeyPress(kKeyEscape), kModalCancelled);
}

TEST(PersonPickerCodes, StoredFlagBitsAreNotPartOfTheNumber) {
  OpenedFixture f;
  f.fx.AddTrainer("ONLY TRAINER");
  // The flag has to be set in the stored data before the store is opened, so this test builds its
  // own fixture instead of using the one that opens it in SetUp. The person must still come out as
  // 1, without the added bit.
  f.fx.World().trainers[0].storedFlags = 0x8000;
  f.Open();
  PersonPicker picker(PersonPicker::Kind::Trainer);
  picker.Open(1, f.db.trainers);
  EXPECT_EQ(picker.ChosenPerson(), 1);
}

}  // namespace
}  // namespace hoofline
