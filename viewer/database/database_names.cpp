#include "viewer/database/database_names.h"

#include <dirent.h>

#include <algorithm>
#include <vector>

namespace hoofline {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

ResolvedName ResolveDatabaseName(const std::string& folder, const std::string& wanted) {
  ResolvedName resolved{wanted, {}};
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return resolved;
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (SameIgnoringCase(name, wanted)) matches.push_back(name);
  }
  ::closedir(dir);
  if (matches.empty()) return resolved;

  std::sort(matches.begin(), matches.end());
  const auto exact = std::find(matches.begin(), matches.end(), wanted);
  resolved.name = exact != matches.end() ? *exact : matches.front();
  if (matches.size() > 1) {
    std::string others;
    for (const std::string& name : matches) {
      if (name == resolved.name) continue;
      others += (others.empty() ? "" : ", ") + name;
    }
    resolved.warning = resolved.name + " is read; " + others +
                       (matches.size() > 2 ? ", which differ" : ", which differs") +
                       " from it only in letter case, " + (matches.size() > 2 ? "are" : "is") +
                       " not";
  }
  return resolved;
}

std::string FolderForMessages(const std::string& folder) {
  std::string shown = folder;
  while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  return shown.empty() ? std::string(".") : shown;
}

}  // namespace hoofline
