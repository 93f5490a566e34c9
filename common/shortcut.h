#pragma once

#include <string>

namespace hoofline {

// Desktop shortcuts, written as freedesktop launchers.

// Writes (desktop folder) + "/" + name + ".desktop", a launcher that starts the program at the
// full path `target` in target's folder. An existing file of that name is replaced. When the
// desktop folder does not exist or cannot be written, the shortcut is silently missing.
void CreateDesktopShortcut(const std::string& target, const std::string& name);
// The same into an explicit folder.
void CreateDesktopShortcut(const std::string& target, const std::string& name,
                           const std::string& desktopFolder);

// Deletes the shortcut `name` from the desktop folder if it is there.
void DeleteDesktopShortcut(const std::string& name);
void DeleteDesktopShortcut(const std::string& name, const std::string& desktopFolder);

// The launcher file's text for `target` under `name`.
std::string DesktopEntryText(const std::string& target, const std::string& name);
// `argument` as one argument of an Exec line: quoted when it holds a reserved character, with
// the escapes the Exec line and the string value both ask for ("%" doubled).
std::string ExecArgument(const std::string& argument);
// `text` as a string value of a desktop entry (backslash, newline, tab and return escaped).
std::string DesktopEntryString(const std::string& text);
// The folder part of `target` (without the final "/"; "/" for a file in the root; empty when
// target names no folder).
std::string TargetFolder(const std::string& target);

}  // namespace hoofline
