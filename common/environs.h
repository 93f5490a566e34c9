#pragma once

#include <string>

namespace hoofline {

// The user's profile folder, read once, when first asked (both programs ask at start, before
// they change the current folder). USERPROFILE when set, else HOME; kept whole, however long. A
// relative value is made absolute against the current folder then, so that it names the same
// folder after the programs change the current folder.
const std::string& UserProfile();
// The same rule on explicit values (for tests); `currentFolder` is the folder a relative value
// is taken from (kept relative when it is empty).
std::string UserProfileFrom(const char* userProfileVar, const char* homeVar,
                            const std::string& currentFolder);

}  // namespace hoofline
