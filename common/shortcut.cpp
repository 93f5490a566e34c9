#include "common/shortcut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/desktop_folder.h"

namespace hoofline {

namespace {

constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";

// A shortcut name is one file name: no folders, no hidden or empty names.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.front() != '.';
}

std::string ShortcutPath(const std::string& name, const std::string& desktopFolder) {
  return desktopFolder + "/" + name + ".desktop";
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string DesktopEntryString(const std::string& text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      // Blanks right after "=" would be trimmed away when the file is read.
      case ' ':
        escaped += escaped.empty() ? "\\s" : " ";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string ExecArgument(const std::string& argument) {
  std::string percent;
  for (char c : argument) {
    percent += c;
    if (c == '%') percent += '%';
  }
  if (!percent.empty() && percent.find_first_of(kReservedInExec) == std::string::npos)
    return percent;
  std::string quoted = "\"";
  for (char c : percent) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  // The string escapes are undone before the quoting, so they are applied last. The opening
  // quote comes first, so the escape of a leading blank never applies.
  return DesktopEntryString(quoted);
}

std::string TargetFolder(const std::string& target) {
  const auto slash = target.rfind('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return target.substr(0, slash);
}

std::string DesktopEntryText(const std::string& target, const std::string& name) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.0\n"
      "Name=" +
      DesktopEntryString(name) +
      "\n"
      "Exec=" +
      ExecArgument(target) + "\n";
  const std::string folder = TargetFolder(target);
  if (!folder.empty()) text += "Path=" + DesktopEntryString(folder) + "\n";
  text += "Terminal=false\n";
  return text;
}

void CreateDesktopShortcut(const std::string& target, const std::string& name,
                           const std::string& desktopFolder) {
  if (!IsPlainFileName(name) || desktopFolder.empty()) return;
  struct stat info {};
  if (::stat(desktopFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;

  // Written beside the shortcut and renamed over it, so a reader never sees half a file and the
  // old shortcut stays whole when writing fails.
  const std::string path = ShortcutPath(name, desktopFolder);
  std::string temporary = desktopFolder + "/." + name + ".desktop.XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return;
  // Desktops run launchers on the desktop only when they are executable.
  const bool written = ::fchmod(fd, 0755) == 0 && WriteAll(fd, DesktopEntryText(target, name));
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0)
    ::unlink(temporary.c_str());
}

void CreateDesktopShortcut(const std::string& target, const std::string& name) {
  CreateDesktopShortcut(target, name, DesktopFolder());
}

void DeleteDesktopShortcut(const std::string& name, const std::string& desktopFolder) {
  if (!IsPlainFileName(name) || desktopFolder.empty()) return;
  ::unlink(ShortcutPath(name, desktopFolder).c_str());
}

void DeleteDesktopShortcut(const std::string& name) {
  DeleteDesktopShortcut(name, DesktopFolder());
}

}  // namespace hoofline
