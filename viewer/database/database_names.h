#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hoofline {

// The name a database file has on disk. A delivery may spell the twelve names in any letter
// case ("chart.map", "Chart.Idx"): a file whose name equals the wanted one without regard to case
// is the file. When several do, the one spelled exactly as wanted wins (else the first in byte
// order), and `warning` names the others.
struct ResolvedName {
  std::string name;     // the name to open (the wanted name when nothing on disk matches)
  std::string warning;  // empty, or e.g. "CHART.MAP is read; chart.map is not"
};

// Looks `wanted` up in `folder`. A folder that cannot be listed gives the wanted name as it is.
ResolvedName ResolveDatabaseName(const std::string& folder, const std::string& wanted);

// The names in `folder` (nullopt when it cannot be listed), and `wanted` looked up among them, for
// resolving several names with one listing.
std::optional<std::vector<std::string>> ListFolder(const std::string& folder);
ResolvedName ResolveAmong(const std::optional<std::vector<std::string>>& names,
                          const std::string& wanted);

// The folder as database messages show it: without the trailing "/" ("." for an empty one).
std::string FolderForMessages(const std::string& folder);

}  // namespace hoofline
