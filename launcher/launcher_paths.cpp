/*
 * Works on the path text alone: nothing here looks at the disk, so a returned path may name
 * nothing that exists.
 */
#include "launcher/launcher_paths.h"

namespace hoofline::launcher {

std::string ViewerPathFor(const std::string& ownPath) {
  static const std::string kLauncherName = "Hoofline16";
  static const std::string kViewerName = "Hoofline32";
  const auto slash = ownPath.rfind('/');
  const std::string::size_type nameStart = slash == std::string::npos ? 0 : slash + 1;
  const auto found = ownPath.find(kLauncherName, nameStart);
  // The kept prefix includes its slash: "/opt/q/start" gives "/opt/q/Hoofline32", and a bare
  // "start" gives "Hoofline32".
  if (found == std::string::npos) return ownPath.substr(0, nameStart) + kViewerName;
  std::string viewer = ownPath;
  viewer.replace(found, kLauncherName.size(), kViewerName);
  return viewer;
}

std::string LauncherDataFolder(const std::string& userProfile) {
  return userProfile + "/QuillmoorData/Hoofline";
}

}  // namespace hoofline::launcher
