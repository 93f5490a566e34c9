/*
 * Works out the user's profile folder from the environment and keeps the answer for the rest of
 * the run.
 */
#include "common/environs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace hoofline {

namespace {

std::string Absolute(const std::string& value, const std::string& currentFolder) {
  if (value.empty() || value.front() == '/' || currentFolder.empty()) return value;
  // From the current folder /home/a, the value b/../c/ becomes /home/a/c; trailing slashes go, but
  // a lone / stays.
  std::string joined = (std::filesystem::path(currentFolder) / value).lexically_normal().string();
  while (joined.size() > 1 && joined.back() == '/') joined.pop_back();
  return joined;
}

std::string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  // On failure the empty text makes Absolute leave a relative value as it is.
  return error ? std::string() : current.string();
}

}  // namespace

std::string UserProfileFrom(const char* userProfileVar, const char* homeVar,
                            const std::string& currentFolder) {
  // A USERPROFILE set to nothing counts as not set, so HOME is tried.
  if (userProfileVar != nullptr && *userProfileVar != '\0') {
    return Absolute(userProfileVar, currentFolder);
  }
  if (homeVar != nullptr) return Absolute(homeVar, currentFolder);
  return {};
}

const std::string& UserProfile() {
  // Initialised once, on the first call; later changes to the environment or the current folder
  // are not seen.
  static const std::string profile =
      UserProfileFrom(std::getenv("USERPROFILE"), std::getenv("HOME"), CurrentFolder());
  return profile;
}

}  // namespace hoofline
