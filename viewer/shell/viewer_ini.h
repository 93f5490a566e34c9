#pragma once

#include <optional>
#include <string>

namespace hoofline {

// The user's choices in Resources/viewer.ini, read once at start before the main window first
// shows. One setting so far:
//
//   Layout=compact   the compact layout (804 x 602, for small or tall screens)
//   Layout=wide      the wide layout (970 x 557, the default)
//
// Lines are "key=value" (letter case and blanks around either ignored); lines starting with ";"
// or "#" and "[section]" lines are skipped.
struct ViewerIni {
  std::optional<bool> wideLayout;  // unset: the file does not choose
  std::string problem;             // for the user: why the file or a line was not used
};

// Reads `path` as the history file is read: without blocking, a regular file only, at most
// 64 KiB. A missing file chooses nothing and is no problem.
ViewerIni ReadViewerIni(const std::string& path);

}  // namespace hoofline
