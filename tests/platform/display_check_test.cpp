/*
 * Feeds tables of environment values to MissingDisplay and UnusableDisplay and compares the
 * messages that come back. A row is packed into a DisplaySettings, where a null pointer stands for
 * a variable that is not set. Whether a display answers is decided by the test through a
 * DisplayReach, a pair of callbacks for X and Wayland. MissingDisplay returns an empty optional
 * when a window can open and a message otherwise; UnusableDisplay takes the settings alone and
 * returns its message directly.
 */
#include "platform/display_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hoofline {
namespace {

// Every display answers.
const DisplayReach kAllAnswer{[](std::string_view) { return true; },
                              [](std::string_view, const char*) { return true; }};

// Since every display asked replies, the result hangs only on which variables are set and which
// platform is chosen. Without a platform either display is enough; with one, it must be the
// display that platform uses, so DISPLAY=:0 serves "xcb" but not "wayland". Options after a colon,
// as in "offscreen:fontengine=freetype", do not change the outcome.
TEST(DisplayCheckTest, AWindowNeedsTheDisplayOfThePlatformThatWillBeUsed) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* platform;
    // When true, the check reports nothing missing even though all three variables are unset.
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
      {nullptr, nullptr, ";;", false, false},
      {nullptr, nullptr, nullptr, true, true},  // "-platform NAME" on the command line
  };
  for (const Case& c : cases) {
    const DisplaySettings settings{c.display, c.wayland, c.platform, c.argument};
    const auto missing = MissingDisplay(settings, kAllAnswer);
    EXPECT_EQ(!missing, c.has) << (c.display ? c.display : "-") << " "
                               << (c.wayland ? c.wayland : "-") << " "
                               << (c.platform ? c.platform : "-") << " " << c.argument;
    if (missing) {
      // With displays that all answer, the one way to fail is that no usable display is set, so
      // the message carries no address.
      EXPECT_EQ(*missing, kNoDisplayMessage);
    }
  }
}

// A display that is set but does not answer counts as none, and the message names it; only the
// displays the platforms would use are asked, each once.
TEST(DisplayCheckTest, ADisplayThatDoesNotAnswerIsNamed) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* platform;
    // What the X callback returns when asked. False still lets "xcb;offscreen" open a window,
    // because the second platform needs no display.
    bool xAnswers;
    bool waylandAnswers;
    const char* socket;   // WAYLAND_SOCKET
    const char* missing;  // the message, nullptr when a window can open
    // The probes in the order they are made. Without a platform X is asked first and an answer
    // ends the search, so ":0" with xAnswers true lists "x :0" alone; "wayland;xcb" asks Wayland
    // first.
    std::vector<std::string> asked;
  } cases[] = {
      {":987",
       nullptr,
       nullptr,
       false,
       false,
       nullptr,
       "Hoofline needs a graphical display (DISPLAY=:987 cannot be reached)",
       {"x :987"}},
      {":987",
       "wayland-1",
       nullptr,
       false,
       true,
       nullptr,
       nullptr,
       {"x :987", "wayland wayland-1"}},
      {":987",
       "wayland-1",
       nullptr,
       false,
       false,
       nullptr,
       "Hoofline needs a graphical display (DISPLAY=:987 and WAYLAND_DISPLAY=wayland-1 cannot be "
       "reached)",
       {"x :987", "wayland wayland-1"}},
      {":0", "wayland-1", nullptr, true, false, nullptr, nullptr, {"x :0"}},
      {":987",
       "wayland-1",
       "xcb",
       false,
       true,
       nullptr,
       "Hoofline needs a graphical display (DISPLAY=:987 cannot be reached)",
       {"x :987"}},
      {nullptr,
       "wayland-1",
       "wayland",
       true,
       false,
       nullptr,
       "Hoofline needs a graphical display (WAYLAND_DISPLAY=wayland-1 cannot be reached)",
       {"wayland wayland-1"}},
      {":5",
       "wayland-1",
       "wayland;xcb",
       true,
       false,
       nullptr,
       nullptr,
       {"wayland wayland-1", "x :5"}},
      {":987", nullptr, "xcb;offscreen", false, false, nullptr, nullptr, {"x :987"}},
      {":987", nullptr, "offscreen", false, false, nullptr, nullptr, {}},
      {":987",
       nullptr,
       "xcb;xcb",
       false,
       false,
       nullptr,
       "Hoofline needs a graphical display (DISPLAY=:987 cannot be reached)",
       {"x :987"}},
      // A socket handed down is used instead of the named display.
      {nullptr, "wayland-1", "wayland", false, false, "5", nullptr, {}},
      // What the environment holds is shown, its control characters not.
      {"\x1b]0;x\a:1",
       nullptr,
       nullptr,
       false,
       false,
       nullptr,
       "Hoofline needs a graphical display (DISPLAY=?]0;x?:1 cannot be reached)",
       {"x \x1b]0;x\a:1"}},
  };
  for (const Case& c : cases) {
    // Declared before the callbacks, which hold it and the row by reference, and new for each row
    // so that probes do not add up.
    std::vector<std::string> asked;
    const DisplayReach reach{[&](std::string_view display) {
                               asked.push_back("x " + std::string(display));
                               return c.xAnswers;
                             },
                             [&](std::string_view display, const char* runtimeDir) {
                               // The runtime folder from the settings must reach the Wayland
                               // probe, since a name such as wayland-1 is relative to it.
                               EXPECT_STREQ(runtimeDir, "/run/user/1000");
                               asked.push_back("wayland " + std::string(display));
                               return c.waylandAnswers;
                             }};
    DisplaySettings settings{c.display, c.wayland, c.platform};
    settings.runtimeDir = "/run/user/1000";
    settings.waylandSocket = c.socket;
    const auto missing = MissingDisplay(settings, reach);
    const std::string what = std::string(c.display ? c.display : "-") + " " +
                             (c.wayland ? c.wayland : "-") + " " + (c.platform ? c.platform : "-");
    if (c.missing) {
      // value_or turns an empty optional into readable text, so a row that unexpectedly finds a
      // display fails with a clear comparison.
      EXPECT_EQ(missing.value_or("(a window can open)"), c.missing) << what;
    } else {
      // The streamed part is evaluated only when the expectation fails, that is when `missing`
      // holds a message, so the dereference never meets an empty optional.
      EXPECT_FALSE(missing) << what << ": " << *missing;
    }
    // Comparing whole lists also catches a probe too many, such as one of DISPLAY when the
    // platform is "offscreen".
    EXPECT_EQ(asked, c.asked) << what;
  }
}

// When the platform does not start on a display that answers, the message names what the
// platforms tried would use: the displays that are set, or the platform asked for.
TEST(DisplayCheckTest, APlatformThatDoesNotStartNamesWhatItWouldUse) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* platform;
    bool argument;
    // The text expected inside the parentheses. A platform tied to neither display, such as
    // "vnc:size=800x600", adds the whole QT_QPA_PLATFORM value and not just its own entry; with
    // nothing to name, the text is "the window system".
    const char* named;
  } cases[] = {
      {":5", nullptr, nullptr, false, "DISPLAY=:5"},
      {nullptr, "wayland-1", nullptr, false, "WAYLAND_DISPLAY=wayland-1"},
      {":5", "wayland-1", nullptr, false, "DISPLAY=:5 and WAYLAND_DISPLAY=wayland-1"},
      {":5", "wayland-1", "xcb", false, "DISPLAY=:5"},
      {":5", "wayland-1", "wayland-egl", false, "WAYLAND_DISPLAY=wayland-1"},
      {":5", "wayland-1", "wayland;xcb", false, "DISPLAY=:5 and WAYLAND_DISPLAY=wayland-1"},
      {":5", "", "wayland;xcb;xcb", false, "DISPLAY=:5"},
      {nullptr, nullptr, "nonesuch", false, "QT_QPA_PLATFORM=nonesuch"},
      {":5", nullptr, "xcb;vnc:size=800x600", false,
       "DISPLAY=:5 and QT_QPA_PLATFORM=xcb;vnc:size=800x600"},
      {"\x1b]0;x\a:1", nullptr, nullptr, false, "DISPLAY=?]0;x?:1"},
      // A platform named on the command line is not known here.
      {":5", nullptr, nullptr, true, "the window system"},
      {nullptr, nullptr, "wayland", false, "the window system"},
  };
  for (const Case& c : cases) {
    const DisplaySettings settings{c.display, c.wayland, c.platform, c.argument};
    // The full text is compared, which fixes the order too: DISPLAY comes before WAYLAND_DISPLAY
    // even for "wayland;xcb".
    EXPECT_EQ(UnusableDisplay(settings),
              "Hoofline needs a graphical display (" + std::string(c.named) + " cannot be used)")
        << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
        << (c.platform ? c.platform : "-") << " " << c.argument;
  }
}

}  // namespace
}  // namespace hoofline
