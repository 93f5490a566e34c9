/*
 * Finds the on-disk spelling of a database file name by comparing it with a folder's entries,
 * ignoring ASCII letter case. ListFolder takes the listing and ResolveAmong chooses from it and
 * words the warning, so one listing can serve many names. An unlistable folder and a name without
 * a match both give the wanted name back with no warning.
 */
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

std::optional<std::vector<std::string>> ListFolder(const std::string& folder) {
  // An empty folder means the current directory. Entries are kept unfiltered, subdirectories
  // included.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

ResolvedName ResolveDatabaseName(const std::string& folder, const std::string& wanted) {
  return ResolveAmong(ListFolder(folder), wanted);
}

ResolvedName ResolveAmong(const std::optional<std::vector<std::string>>& names,
                          const std::string& wanted) {
  ResolvedName resolved{wanted, {}};
  if (!names) return resolved;
  std::vector<std::string> matches;
  for (const std::string& name : *names) {
    if (SameIgnoringCase(name, wanted)) matches.push_back(name);
  }
  if (matches.empty()) return resolved;

  // readdir promises no order, so sorting keeps the fallback choice stable: for CHART.MAP,
  // "Chart.map" wins over "chart.map" because capitals sort first.
  std::sort(matches.begin(), matches.end());
  const auto exact = std::find(matches.begin(), matches.end(), wanted);
  resolved.name = exact != matches.end() ? *exact : matches.front();
  if (matches.size() > 1) {
    std::string others;
    for (const std::string& name : matches) {
      if (name == resolved.name) continue;
      others += (others.empty() ? "" : ", ") + name;
    }
    // matches includes the chosen name, so a size of 2 means one other file and the singular
    // wording.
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
