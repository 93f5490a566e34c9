/*
 * Finds the desktop folder by falling through ever weaker sources: the override, the
 * user-dirs.dirs setting, then a fixed name under the home folder. DesktopFolder gathers the
 * process's values and passes them to DesktopFolderFor, which reads the file and leaves its text
 * to DesktopFolderFromUserDirs. The override is the one state kept between calls, and nothing
 * locks it.
 */
#include "platform/desktop_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace hoofline {

namespace {

// An empty text stands for no override. The static inside the function is built at the first call,
// whatever the order in which other files' globals are initialised.
std::string& Override() {
  static std::string folder;
  return folder;
}

// A lone "/" is kept: "/home/a//" becomes "/home/a", but "/" stays the root.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The value after "NAME=" as the shell reads it: a double-quoted text with backslash escapes,
// or a bare word.
std::optional<std::string> ShellValue(const std::string& text) {
  std::string value;
  if (!text.empty() && text.front() == '"') {
    for (std::size_t i = 1; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '"') return value;
      // The character after a backslash is taken literally, so an escaped quote does not end the
      // value.
      if (c == '\\' && i + 1 < text.size()) {
        value += text[++i];
      } else {
        value += c;
      }
    }
    return std::nullopt;  // no closing quote
  }
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '#') break;
    value += c;
  }
  return value;
}

std::optional<std::string> ExpandHome(const std::string& value, const std::string& home) {
  for (const char* prefix : {"$HOME", "${HOME}"}) {
    const std::string p = prefix;
    // The name must end the value or be followed by "/", so "$HOMEWORK/x" does not match. With
    // home "/home/a", "$HOME/Desk/" gives "/home/a/Desk".
    if (value.compare(0, p.size(), p) == 0 && (value.size() == p.size() || value[p.size()] == '/'))
      return WithoutTrailingSlashes(home + value.substr(p.size()));
  }
  if (!value.empty() && value.front() == '/') return WithoutTrailingSlashes(value);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DesktopFolderFromUserDirs(const std::string& fileText,
                                                     const std::string& home) {
  static const std::string kKey = "XDG_DESKTOP_DIR=";
  std::optional<std::string> folder;
  std::istringstream lines(fileText);
  std::string line;
  while (std::getline(lines, line)) {
    const auto start = line.find_first_not_of(" \t");
    // A commented-out setting starts with "#" and so fails this comparison.
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    const auto value = ShellValue(line.substr(start + kKey.size()));
    if (!value) continue;
    // A later line with a relative or unclosed value leaves an earlier good one in place.
    if (auto expanded = ExpandHome(*value, home)) folder = std::move(expanded);
  }
  return folder;
}

std::string DesktopFolderFor(const std::string& home, const std::string& configHome) {
  const std::string config =
      !configHome.empty() && configHome.front() == '/' ? configHome : home + "/.config";
  std::ifstream file(config + "/user-dirs.dirs");
  if (file) {
    std::ostringstream text;
    text << file.rdbuf();
    if (auto folder = DesktopFolderFromUserDirs(text.str(), home)) return *folder;
  }
  return WithoutTrailingSlashes(home) + "/Desktop";
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when the system states no limit, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // A user without an entry is not an error: the call returns 0 and leaves `found` null, so both
  // are checked.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr)
    return found->pw_dir;
  return {};
}

std::string DesktopFolder() {
  if (!Override().empty()) return Override();
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  return DesktopFolderFor(HomeFolder(), configHome != nullptr ? configHome : "");
}

void SetDesktopFolderOverride(const std::string& folder) {
  Override() = folder;
}

}  // namespace hoofline
