#pragma once

#include <string>

namespace hoofline::launcher {

// `ViewerPath` from `OwnPath`: the viewer lies beside the launcher, under the launcher's file
// name with its first "Hoofline16" made "Hoofline32" ("/opt/q/Hoofline16" -> "/opt/q/Hoofline32").
// A launcher whose file name holds no "Hoofline16" (renamed, or in other letter case) expects
// the viewer as "Hoofline32" in its own folder. Only the file name is looked at, never the
// folders above it.
std::string ViewerPathFor(const std::string& ownPath);

// The folder the launcher makes current and starts its program from:
// `UserProfile` + "/QuillmoorData/Hoofline".
std::string LauncherDataFolder(const std::string& userProfile);

}  // namespace hoofline::launcher
