// The scripted face: posted keys wait for the handler to return and then reach whoever has the
// focus, a side window opened meanwhile included.

#include "tests/support/scripted_host.h"

#include <gtest/gtest.h>

#include "tests/support/viewer/core_world.h"

namespace hoofline::testing {
namespace {

TEST(ScriptedHost, KeysPostedBeforeASideWindowOpensReachIt) {
  CoreWorld w;
  w.host.PostKey(kKeyDown);
  w.host.PostKey(kKeyDown);
  w.core.horsePicker.Fill(-500, 1000, [](std::int64_t p) { return std::to_string(p); });
  int selectedWhenAsked = -1;
  w.host.answerModal = [&](SideWindow) {
    selectedWhenAsked = w.core.horsePicker.Selected();
    return 2;
  };
  EXPECT_EQ(w.core.ShowModal(SideWindow::HorsePicker), 2);
  EXPECT_EQ(selectedWhenAsked, 9);
  EXPECT_EQ(w.host.PendingKeys(), 0u);
}

TEST(ScriptedHost, APostedEnterThatClosesTheWindowLeavesTheRestForTheMainWindow) {
  CoreWorld w;
  w.host.PostKey(kKeyEnter);
  w.host.PostKey(kKeyDown);
  bool asked = false;
  w.host.answerModal = [&](SideWindow) {
    asked = true;
    return 2;
  };
  EXPECT_EQ(w.core.ShowModal(SideWindow::HorsePicker), 1);
  EXPECT_FALSE(asked);
  EXPECT_EQ(w.host.PendingKeys(), 1u);
}

TEST(ScriptedHost, KeysWaitForTheHandlerThatPostedThem) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");
  // Right puts the next history name into the field and posts Enter: the lookup runs only once
  // the key handler has returned.
  EXPECT_TRUE(w.core.NameEditKeyDown(kKeyRight));
  EXPECT_EQ(w.host.nameText, "ALPHA");
  EXPECT_EQ(w.host.PendingKeys(), 1u);
  EXPECT_NE(w.Row(3).find("BRAVO"), std::string::npos);
  w.host.Pump();
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
  EXPECT_EQ(w.host.nameText, "");
}

TEST(ScriptedHost, TypingStopsAtTheFieldsLength) {
  CoreWorld w;
  w.host.TypeText(std::string(30, 'x'));
  EXPECT_EQ(w.host.nameText, std::string(24, 'X'));
}

}  // namespace
}  // namespace hoofline::testing
