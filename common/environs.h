#pragma once

#include <string>

namespace hoofline {

// The user's profile folder, read once. USERPROFILE when set, else HOME;
// kept whole, however long.
const std::string& UserProfile();
// The same rule on explicit values (for tests).
std::string UserProfileFrom(const char* userProfileVar, const char* homeVar);

}  // namespace hoofline
