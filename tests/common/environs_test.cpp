#include "common/environs.h"

#include <gtest/gtest.h>

#include <string>

namespace hoofline {
namespace {

TEST(UserProfileTest, UserProfileWinsOverHomeAndEmptyOrMissingFallsBack) {
  const std::string longValue(300, 'p');
  struct Case {
    const char* userProfile;
    const char* home;
    std::string expected;
  } cases[] = {
      {"C:\\Users\\user1", "/home/user1", "C:\\Users\\user1"},
      {"/srv/profiles/ann", "/home/ann", "/srv/profiles/ann"},
      {nullptr, "/home/ann", "/home/ann"},
      {"", "/home/ann", "/home/ann"},
      {nullptr, nullptr, ""},
      {"", nullptr, ""},
      // Kept whole: a longer value is no reason to look in the wrong folder.
      {longValue.c_str(), "/home/ann", longValue},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserProfileFrom(c.userProfile, c.home), c.expected)
        << (c.userProfile ? c.userProfile : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace hoofline
