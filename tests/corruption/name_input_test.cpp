// Hostile input at the name field and into the horse report: every byte value through the
// field's character filter, names of 255 characters, and names of blanks, which no search may
// "find" through its sentinels.

#include <gtest/gtest.h>

#include <string>

#include "tests/corruption/loaded_core.h"
#include "viewer/database/utilities.h"

namespace hoofline::corruption {
namespace {

const std::string kAccepted = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ-. '";

class NameInput : public ::testing::Test {
 protected:
  LoadedCore w_;
  Database& db_ = w_.db;
  ScriptedHost& host_ = w_.host;
  ViewerCore& core_ = w_.core;
  bool ScreenBlank() const { return w_.ScreenBlank(); }
};

TEST_F(NameInput, EveryByteValueThroughNameEditKeyPress) {
  for (int c = 0; c <= 255; ++c) {
    const std::size_t glassLines = core_.glass.lines.size();
    const int closes = host_.closeRequests;
    const std::size_t messages = host_.messages.size();
    const int passed = core_.NameEditKeyPress(c);
    // Enter, Esc and the upper half are dropped; control characters pass, Tab too (after its
    // message); lower-case letters become capitals; of the rest only the accepted ones pass.
    const bool dropped = c > 128 || c == 13 || c == 27;
    int expected = 0;
    if (!dropped && c >= 'a' && c <= 'z') {
      expected = c - 32;
    } else if (!dropped && (c < 32 || kAccepted.find(static_cast<char>(c)) != std::string::npos)) {
      expected = c;
    }
    EXPECT_EQ(passed, expected) << "character " << c;
    // Enter shows the field's (empty) name: 24 rows; Esc closes; Tab shows its message.
    EXPECT_EQ(core_.glass.lines.size(), glassLines + (c == 13 ? 24 : 0)) << c;
    EXPECT_EQ(host_.closeRequests, closes + (c == 27 ? 1 : 0)) << c;
    EXPECT_EQ(host_.messages.size(), messages + (c == 9 ? 1 : 0)) << c;
    EXPECT_EQ(host_.focus, ScriptedHost::Focus::NameEdit) << c;
  }
  // Characters beyond a byte, as a keyboard may deliver them, are dropped.
  for (const int c : {256, 0x263A, 0xFFFF}) EXPECT_EQ(core_.NameEditKeyPress(c), 0) << c;
}

TEST_F(NameInput, TypingEveryByteLeavesOnlyNameCharactersUpToTheFieldsLength) {
  std::string all;
  for (int c = 0; c <= 255; ++c) {
    if (c != 9 && c != 13 && c != 27) all.push_back(static_cast<char>(c));
  }
  host_.TypeText(all);
  EXPECT_EQ(host_.nameText, " '-.@ABCDEFGHIJKLMNOPQRS");
  host_.answerModal = [](SideWindow) { return kModalCancelled; };
  host_.PressKey(kKeyEnter);  // not a horse: the picker is offered and cancelled
  ASSERT_EQ(host_.modalsShown.size(), 1u);
  EXPECT_EQ(host_.modalsShown[0], SideWindow::HorsePicker);
  EXPECT_TRUE(ScreenBlank());
}

TEST_F(NameInput, NamesOf255CharactersIntoTheHorseReport) {
  std::string everyByte;
  for (int c = 1; c <= 255; ++c) everyByte.push_back(static_cast<char>(c));
  struct Case {
    std::string name;
    bool found;
  };
  const Case cases[] = {
      {std::string(255, 'A'), false},
      {"ALPHA" + std::string(250, 'X'), false},
      {std::string(255, '\xFF'), false},
      {std::string(255, '\0'), false},
      {everyByte, false},
      {"ZULU" + std::string(251, ' '), true},  // cut to 31, then to the 24-character key
  };
  int pickers = 0;
  host_.answerModal = [&](SideWindow window) {
    if (window == SideWindow::HorsePicker) ++pickers;
    return kModalCancelled;
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.name.size(), 255u);
    const int pickersBefore = pickers;
    core_.report.ReportTitle.clear();
    core_.HorseReport(c.name);
    EXPECT_EQ(pickers, pickersBefore + (c.found ? 0 : 1));
    if (c.found) {
      EXPECT_EQ(core_.report.ReportTitle, PadText(24, "ZULU"));
      EXPECT_EQ(core_.history.Row(0), "ZULU" + std::string(27, ' '));
      EXPECT_NE(core_.screen.row(3).find("ZULU"), std::string::npos);
    } else {
      EXPECT_TRUE(ScreenBlank());
      EXPECT_TRUE(core_.report.ReportTitle.empty());
    }
    for (int i = 0; i < core_.history.RowCount(); ++i)
      EXPECT_LE(core_.history.Row(i).size(), HorseHistory::kMaxText);
  }
  // The same through the name field's exit, which raises the case first.
  host_.SetNameText(std::string(255, 'z'));
  host_.PressKey(kKeyEnter);
  EXPECT_EQ(pickers, 6);
  EXPECT_EQ(host_.nameText, "");
}

// A name of blanks sorts before every real name: the searches' sentinels must not match it, in
// the main run or in the added run (HORSE.IDX and jockey.IDX both have one here).
TEST_F(NameInput, BlanksNeverFindAHorseOrAPerson) {
  host_.answerModal = [](SideWindow) { return kModalCancelled; };
  for (const std::string& blanks : {std::string(24, ' '), std::string(" "), std::string(23, ' ')}) {
    host_.modalsShown.clear();
    host_.TypeText(blanks);
    host_.PressKey(kKeyEnter);
    ASSERT_EQ(host_.modalsShown.size(), 1u) << blanks.size();
    EXPECT_EQ(host_.modalsShown[0], SideWindow::HorsePicker);
    EXPECT_TRUE(ScreenBlank());
  }
  EXPECT_EQ(db_.horses.HorseFind(std::string(24, ' ')).record, 0);
  EXPECT_EQ(db_.jockeys.Find(std::string(16, ' ')).record, 0u);
  EXPECT_EQ(db_.trainers.Find(" ").record, 0u);
  // Typed into the person picker, a blank finds no one and is dropped again.
  core_.jockeyPicker.Open(1, db_.jockeys);
  core_.jockeyPicker.KeyPress(' ');
  EXPECT_EQ(core_.jockeyPicker.PickTyped(), "");
}

}  // namespace
}  // namespace hoofline::corruption
