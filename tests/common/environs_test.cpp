#include "common/environs.h"

#include <gtest/gtest.h>

#include <string>

namespace hoofline {
namespace {

TEST(UserProfileTest, UserProfileWinsOverHomeAndEmptyOrMissingFallsBack) {
  const std::string longValue = "/" + std::string(300, 'p');
  struct Case {
    const char* userProfile;
    const char* home;
    std::string expected;
  } cases[] = {
      {"/home/user1/profile", "/home/user1", "/home/user1/profile"},
      {"/srv/profiles/ann", "/home/ann", "/srv/profiles/ann"},
      {nullptr, "/home/ann", "/home/ann"},
      {"", "/home/ann", "/home/ann"},
      {nullptr, nullptr, ""},
      {"", nullptr, ""},
      // Kept whole: a longer value is no reason to look in the wrong folder.
      {longValue.c_str(), "/home/ann", longValue},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserProfileFrom(c.userProfile, c.home, "/work"), c.expected)
        << (c.userProfile ? c.userProfile : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

// A relative value is made absolute against the folder current at start, so that it still names
// the same folder after a program has made another folder current.
TEST(UserProfileTest, RelativeValuesAreMadeAbsoluteAgainstTheCurrentFolder) {
  struct Case {
    const char* userProfile;
    const char* home;
    const char* current;
    std::string expected;
  } cases[] = {
      {"profile", "/home/ann", "/work", "/work/profile"},
      {"./a/../profile/", "/home/ann", "/work", "/work/profile"},
      {"C:\\Users\\user1", "/home/ann", "/work", "/work/C:\\Users\\user1"},
      {nullptr, "home/ann", "/srv", "/srv/home/ann"},
      {"profile", nullptr, "", "profile"},  // no current folder known: kept as it is
      {"/abs/profile", nullptr, "/work", "/abs/profile"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserProfileFrom(c.userProfile, c.home, c.current), c.expected)
        << (c.userProfile ? c.userProfile : "(unset)");
  }
}

}  // namespace
}  // namespace hoofline
