// A command abandoned on a database error: the error leaves the core at the command boundary
// (where the main window shows it), nothing is added to GLASS, and the state left behind lets
// the next keys and lookups work.

#include <gtest/gtest.h>

#include "tests/corruption/loaded_core.h"
#include "viewer/database/database_error.h"

namespace hoofline::corruption {
namespace {

// trainer.IDX loses its last record, TRAINER TWO's: CHARLIE's report fails in its header.
class AbandonedCommand : public ::testing::Test {
 protected:
  void Show(const std::string& name) { w_.Show(name); }

  LoadedCore w_{[](dbwriter::DatabaseImage& image, const DamageWorld&) {
    image.Resize("trainer.IDX", image.Bytes("trainer.IDX").size() - 32);
  }};
  ScriptedHost& host_ = w_.host;
  ViewerCore& core_ = w_.core;
};

TEST_F(AbandonedCommand, AReportFailingInItsHeaderLeavesNoStartToStepTo) {
  Show("ALPHA");
  ASSERT_EQ(core_.report.RaceCount, 3);
  host_.PressKey(kKeyDown);
  host_.PressKey(kKeyDown);
  ASSERT_EQ(core_.report.SelectedRace, 2);
  const std::size_t lines = core_.glass.lines.size();

  try {
    Show("CHARLIE");
    FAIL() << "CHARLIE's trainer is past the end of trainer.IDX";
  } catch (const DatabaseError& error) {
    EXPECT_EQ(std::string(error.what()), w_.dir.File("Data") +
                                             ": trainer.IDX: record 3 is past the end of the file "
                                             "(3 records)");
  }
  EXPECT_EQ(core_.glass.lines.size(), lines);  // nothing added
  EXPECT_EQ(core_.report.RaceCount, 0);
  EXPECT_EQ(core_.report.SelectedRace, 0);

  // As the main window does after the message: the name field takes the focus back. The
  // arrow keys then find no start of the abandoned report and draw nothing, without an error.
  host_.FocusNameEdit();
  const std::size_t changes = host_.glassChanges.size();
  host_.PressKey(kKeyDown);
  host_.PressKey(kKeyUp);
  EXPECT_EQ(host_.glassChanges.size(), changes);

  Show("ALPHA");
  EXPECT_EQ(core_.report.RaceCount, 3);
  EXPECT_NE(core_.screen.row(3).find("ALPHA"), std::string::npos);
  host_.PressKey(kKeyDown);
  EXPECT_FALSE(core_.nav.HorseShown);  // a chart again
}

TEST_F(AbandonedCommand, APersonPickerFailingToFillShowsNoWindow) {
  // The picker's 127 slots around the current trainer reach the lost record.
  host_.answerModal = [](SideWindow) { return kModalChosen; };
  EXPECT_THROW(host_.PressKey(kKeyF11), DatabaseError);
  EXPECT_TRUE(host_.modalsShown.empty());
  host_.answerModal = {};
  Show("ALPHA");
  EXPECT_NE(core_.screen.row(3).find("ALPHA"), std::string::npos);
}

}  // namespace
}  // namespace hoofline::corruption
