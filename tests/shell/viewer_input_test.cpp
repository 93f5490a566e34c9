// The core's input path: the main window's focus, where a key goes and when posted keys come.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp437.h"
#include "tests/support/scripted_host.h"
#include "tests/support/viewer/core_world.h"

namespace hoofline::testing {
namespace {

// Records the focus moves the core tells its face of.
class FocusRecordingHost : public ScriptedHost {
 public:
  void FocusChanged(Focus to) override {
    ScriptedHost::FocusChanged(to);
    moves.push_back(to);
  }
  std::vector<Focus> moves;
};

TEST(ViewerInput, EnterHandsGlassTheFocusForTheLookupAndTakesItBackOnce) {
  CoreWorld w;
  FocusRecordingHost host;
  ViewerCore core(w.db, w.globals, host);
  host.Attach(core);
  host.TypeText("alpha");
  host.PressKey(kKeyEnter);
  EXPECT_EQ(host.moves, (std::vector<Focus>{Focus::Glass, Focus::NameEdit}));
  EXPECT_EQ(core.focus(), Focus::NameEdit);
  EXPECT_NE(Cp437ToUtf8(core.screen.row(3)).find("ALPHA"), std::string::npos);
  EXPECT_EQ(host.nameText, "");
  // A face telling the core of a move it made itself changes nothing.
  core.MoveFocus(Focus::NameEdit);
  EXPECT_EQ(host.moves.size(), 2u);
}

TEST(ViewerInput, PostedKeysWaitForTheOutermostInput) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");
  // Right posts Enter; inside another input it waits until that input has run to its end.
  w.core.Input([&] {
    w.core.Input([&] { EXPECT_TRUE(w.core.NameEditKeyDown(kKeyRight)); });
    EXPECT_EQ(w.core.PendingKeys(), 1u);
    w.core.DeliverPostedKeys();  // refused while a handler runs
    EXPECT_EQ(w.core.PendingKeys(), 1u);
  });
  EXPECT_EQ(w.core.PendingKeys(), 0u);
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
}

// A key at an open side window reaches that window's logic, as its list hands it on.
TEST(ViewerInput, SideWindowKeysAndPressesGoToTheOpenWindow) {
  CoreWorld w;
  w.core.horsePicker.Fill(-500, 1000, [](std::int64_t p) { return std::to_string(p); });
  const int before = w.core.horsePicker.Selected();
  EXPECT_EQ(w.core.SideWindowKey(kKeyDown, 0), kStayOpen);  // no window open: nothing moves
  EXPECT_EQ(w.core.horsePicker.Selected(), before);

  std::vector<int> results;
  w.host.answerModal = [&](SideWindow) {
    results.push_back(w.core.SideWindowKey(kKeyDown, 0));
    results.push_back(w.core.horsePicker.Selected() - before);
    results.push_back(w.core.SideWindowMouseDown(-1));  // below the rows: the selected one
    return results.back();
  };
  EXPECT_EQ(w.core.ShowModal(SideWindow::HorsePicker), kModalChosen);
  EXPECT_EQ(results, (std::vector<int>{kStayOpen, 1, kModalChosen}));

  // The person pickers scroll with the movement keys and take the others as characters.
  w.host.answerModal = [&](SideWindow) { return w.core.SideWindowKey(kKeyEnter, '\r'); };
  EXPECT_EQ(w.core.ShowModal(SideWindow::TrainerPicker), kModalChosen);
  w.host.answerModal = [&](SideWindow) { return w.core.SideWindowKey(kKeyEscape, 27); };
  EXPECT_EQ(w.core.ShowModal(SideWindow::HorseHistory), kModalCancelled);
}

}  // namespace
}  // namespace hoofline::testing
