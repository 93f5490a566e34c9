#include "common/environs.h"

#include <cstdlib>

namespace hoofline {

std::string UserProfileFrom(const char* userProfileVar, const char* homeVar) {
  if (userProfileVar != nullptr && *userProfileVar != '\0') return userProfileVar;
  if (homeVar != nullptr) return homeVar;
  return {};
}

const std::string& UserProfile() {
  static const std::string profile =
      UserProfileFrom(std::getenv("USERPROFILE"), std::getenv("HOME"));
  return profile;
}

}  // namespace hoofline
