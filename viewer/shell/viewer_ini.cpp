/*
 * Loads the whole settings file into memory under a size cap, then goes through it line by line
 * and turns the layout key into wideLayout. Nothing is thrown for a file that cannot be used: the
 * reason goes into problem, and the choice stays unset. When several layout lines are valid, the
 * last one wins.
 */
#include "viewer/shell/viewer_ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "common/fixed_text.h"

namespace hoofline {
namespace {

constexpr off_t kMaxBytes = off_t{64} * 1024;

// The whole file, or a problem text.
bool ReadSmallFile(const std::string& path, std::string& contents, std::string& problem) {
  // Without waiting, and only a regular file: a pipe in its place would hold the start for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file returns false with problem still empty, which is how the caller tells "no
    // settings" from a real failure.
    if (errno != ENOENT) problem = path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (!ok) {
    problem = path + ": " + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    problem = path + ": not a regular file";
    ok = false;
  } else if (info.st_size > kMaxBytes) {
    problem = path + ": larger than 64 KiB";
    ok = false;
  }
  while (ok) {
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      problem = path + ": " + std::strerror(errno);
      ok = false;
      break;
    }
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
    // The size is checked again while reading because the file can grow after fstat; exactly 65536
    // bytes still pass.
    if (static_cast<off_t>(contents.size()) > kMaxBytes) {
      problem = path + ": larger than 64 KiB";
      ok = false;
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

ViewerIni ReadViewerIni(const std::string& path) {
  ViewerIni ini;
  std::string contents;
  if (!ReadSmallFile(path, contents, ini.problem)) return ini;
  std::istringstream lines(contents);
  std::string line;
  while (std::getline(lines, line)) {
    line = BlankTrimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') continue;
    // The first equals sign splits the line, so a value may itself contain one.
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = AsciiLowered(BlankTrimmed(line.substr(0, equals)));
    const std::string value = AsciiLowered(BlankTrimmed(line.substr(equals + 1)));
    if (key != "layout") continue;
    if (value == "compact") {
      ini.wideLayout = false;
    } else if (value == "wide") {
      ini.wideLayout = true;
    } else {
      // The value is cut from the line again because the lowered copy would not show the user what
      // was typed.
      ini.problem = path + ": Layout=" + BlankTrimmed(line.substr(equals + 1)) +
                    " is neither compact nor wide; the wide layout is used.";
    }
  }
  return ini;
}

}  // namespace hoofline
