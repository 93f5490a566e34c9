#include "platform/display_check.h"

#include <gtest/gtest.h>

namespace hoofline {
namespace {

TEST(DisplayCheckTest, AWindowNeedsTheDisplayOfThePlatformThatWillBeUsed) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* platform;
    bool argument;
    bool has;
  } cases[] = {
      {nullptr, nullptr, nullptr, false, false},
      {"", "", nullptr, false, false},  // set but empty is not set
      {":0", nullptr, nullptr, false, true},
      {nullptr, "wayland-0", nullptr, false, true},
      {nullptr, nullptr, "offscreen", false, true},
      {nullptr, nullptr, "minimal", false, true},
      {nullptr, nullptr, "xcb", false, false},
      {":0", nullptr, "xcb", false, true},
      {":0", nullptr, "wayland", false, false},
      {nullptr, "wayland-0", "wayland-egl", false, true},
      {nullptr, "wayland-0", "xcb", false, false},
      {":0", nullptr, "wayland;xcb", false, true},  // a list is tried in turn
      {nullptr, nullptr, "wayland;xcb", false, false},
      {nullptr, nullptr, "offscreen:fontengine=freetype", false, true},
      {nullptr, nullptr, "", false, false},
      {nullptr, nullptr, nullptr, true, true},  // "-platform NAME" on the command line
  };
  for (const Case& c : cases) {
    const DisplaySettings settings{c.display, c.wayland, c.platform, c.argument};
    EXPECT_EQ(HasDisplay(settings), c.has)
        << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
        << (c.platform ? c.platform : "-") << " " << c.argument;
  }
}

}  // namespace
}  // namespace hoofline
