#pragma once

#include <optional>
#include <string>

namespace hoofline {

// The user's desktop folder, where desktop shortcuts go: the folder set by
// SetDesktopFolderOverride, else XDG_DESKTOP_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (by default
// ~/.config/user-dirs.dirs), else ~/Desktop. Read afresh at every call; the folder may not exist.
std::string DesktopFolder();

// Makes DesktopFolder() answer `folder` from now on (tests point it at a temporary folder);
// an empty text goes back to the user's own settings.
void SetDesktopFolderOverride(const std::string& folder);

// The rule on explicit values: `home` is the home folder, `configHome` the value of
// XDG_CONFIG_HOME (empty or relative: unset).
std::string DesktopFolderFor(const std::string& home, const std::string& configHome);

// XDG_DESKTOP_DIR from the text of a user-dirs.dirs file, with "$HOME" expanded; nothing when
// the file does not set it to an absolute or "$HOME/..." path. The last setting wins.
std::optional<std::string> DesktopFolderFromUserDirs(const std::string& fileText,
                                                     const std::string& home);

// The home folder: $HOME, else the password database's entry for the user.
std::string HomeFolder();

}  // namespace hoofline
