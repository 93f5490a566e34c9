/*
 * Makes and checks the marker text that ties a folder to the sample files generated into it.
 * SampleMarkerText records each file's name, size and modification time under a fixed heading.
 * HoldsSampleMarker reads the marker back and rebuilds each line with the same FileLine, so a
 * listed file that is missing or differs in size or time makes the answer false.
 */
#include "common/sample_marker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

namespace hoofline {

namespace {

// Compared whole when a marker is read, so a changed wording makes existing markers count for
// nothing.
constexpr char kHeading[] =
    "Generated sample database written by hoofline sample-db. Its files as written:";
constexpr std::size_t kMaxMarkerBytes = 4096;

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// "NAME SIZE SECONDS.NANOSECONDS" of one file, not following a link; nullopt when it is not a
// regular file.
std::optional<std::string> FileLine(const std::string& folder, const std::string& name) {
  struct stat info {};
  if (::lstat(InFolder(folder, name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  // Compared as text and not parsed, so the nanoseconds need no leading zeros.
  return name + " " + std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) +
         "." + std::to_string(info.st_mtim.tv_nsec);
}

// The marker's bytes, read without waiting and only from a small regular file.
std::optional<std::string> ReadMarker(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a pipe; O_NOFOLLOW refuses a link as the last part
  // of the path.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> text;
  // Checked on the open descriptor, so the file tested is the file read.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) <= kMaxMarkerBytes) {
    std::string bytes(kMaxMarkerBytes, '\0');
    const ssize_t n = ::read(fd, bytes.data(), bytes.size());
    if (n >= 0) text = bytes.substr(0, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

std::optional<std::string> SampleMarkerText(const std::string& folder,
                                            const std::vector<std::string>& names) {
  std::string text = std::string(kHeading) + "\n";
  for (const std::string& name : names) {
    const std::optional<std::string> line = FileLine(folder, name);
    if (!line) return std::nullopt;
    text += *line + "\n";
  }
  return text;
}

bool HoldsSampleMarker(const std::string& dataFolder) {
  // InFolder would turn an empty folder into a name in the current folder.
  if (dataFolder.empty()) return false;
  const std::optional<std::string> text = ReadMarker(InFolder(dataFolder, kSampleMarkerFileName));
  if (!text) return false;
  std::istringstream lines(*text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeading) return false;
  int files = 0;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const std::string name = line.substr(0, line.find(' '));
    // A slash is refused so that a line cannot point into another folder.
    if (name.empty() || name.find('/') != std::string::npos) return false;
    // A missing file gives nullopt, which is unequal to any text.
    if (FileLine(dataFolder, name) != line) return false;
    ++files;
  }
  // A heading with no file lines does not count.
  return files > 0;
}

}  // namespace hoofline
