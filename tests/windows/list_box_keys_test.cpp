#include "viewer/windows/list_box_keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "viewer/windows/window_keys.h"

namespace hoofline {
namespace {

TEST(ListBoxMove, MovementKeys) {
  struct Case {
    int key;
    int selected;
    int count;
    int visible;
    std::optional<int> line;
  };
  const Case cases[] = {
      // One line, kept within the list.
      {kKeyDown, 3, 20, 16, 4},
      {kKeyDown, 19, 20, 16, 19},
      {kKeyUp, 3, 20, 16, 2},
      {kKeyUp, 0, 20, 16, 0},
      // A page is the visible rows less one, clamped at both ends.
      {kKeyPageDown, 1, 20, 16, 16},
      {kKeyPageDown, 16, 20, 16, 19},
      {kKeyPageUp, 19, 20, 16, 4},
      {kKeyPageUp, 4, 20, 16, 0},
      {kKeyPageDown, 0, 15, 15, 14},
      {kKeyPageUp, 14, 15, 15, 0},
      {kKeyPageDown, 0, 3, 3, 2},
      {kKeyPageDown, 1, 3, 3, 2},
      {kKeyPageDown, 0, 100, 1, 1},  // a single visible row still pages by one
      {kKeyHome, 12, 20, 16, 0},
      {kKeyEnd, 2, 20, 16, 19},
      // Nothing selected yet: End goes to the last line, the others to the first.
      {kKeyDown, -1, 20, 16, 0},
      {kKeyUp, -1, 20, 16, 0},
      {kKeyPageDown, -1, 20, 16, 0},
      {kKeyPageUp, -1, 20, 16, 0},
      {kKeyHome, -1, 20, 16, 0},
      {kKeyEnd, -1, 20, 16, 19},
      // An empty list and other keys move nothing.
      {kKeyDown, -1, 0, 16, std::nullopt},
      {kKeyEnd, -1, 0, 16, std::nullopt},
      {kKeyLeft, 3, 20, 16, std::nullopt},
      {kKeyRight, 3, 20, 16, std::nullopt},
      {kKeyEnter, 3, 20, 16, std::nullopt},
      {kKeyBackspace, 3, 20, 16, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListBoxMove(c.key, c.selected, c.count, c.visible), c.line)
        << "key " << c.key << " from " << c.selected << " of " << c.count << ", " << c.visible
        << " visible";
  }
}

}  // namespace
}  // namespace hoofline
