/*
 * Keeps the addresses and the selection of a three-line link list, and answers keys, presses and
 * loss of focus with a modal result. LoadSettings goes back to the defaults, reads the settings
 * file through ReadSmallRegularFile and passes the text to ParseSettings, which replaces an entry
 * only when IsWebAddress accepts the value. File errors and overlong addresses are gathered as
 * text, so usable addresses remain after a failed read. Loading leaves the selection alone.
 */
#include "viewer/windows/web_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>

#include "common/fixed_text.h"
#include "viewer/windows/list_box_keys.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

// This array, kDefaultAddresses and kSettingKeys are parallel: one index means the same link in
// all three, so a reordering must be made in each of them.
const std::array<std::string, WebLinks::kLineCount> WebLinks::kLines = {
    "Quillmoor Data updates", "Equibase Horsemen", "Daily Racing Form"};
const std::array<std::string, WebLinks::kLineCount> WebLinks::kDefaultAddresses = {
    "https://quillmoor.example/index.htm",
    "https://www.equibase.com/static/horsemen/horsemenarea.html", "https://www.drf.com/"};
const std::array<std::string, WebLinks::kLineCount> WebLinks::kSettingKeys = {
    "UpdatePage", "EquibaseHorsemen", "DailyRacingForm"};
const std::string WebLinks::kSettingsFileName = "weblinks.ini";

namespace {

// Must stay in lower case, because the section name from the file is lowered before it is compared
// with this.
constexpr char kSection[] = "weblinks";

}  // namespace

bool WebLinks::IsWebAddress(const std::string& text) {
  const std::string lower = AsciiLowered(text);
  std::size_t hostStart = 0;
  if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else {
    return false;
  }
  if (text.size() > kMaxAddressLength) return false;
  for (unsigned char c : text) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  const std::size_t hostEnd = text.find_first_of("/?#", hostStart);
  const std::size_t hostLength = (hostEnd == std::string::npos ? text.size() : hostEnd) - hostStart;
  return hostLength > 0;
}

std::array<std::string, WebLinks::kLineCount> WebLinks::ParseSettings(const std::string& iniText,
                                                                      std::string* problem) {
  std::array<std::string, kLineCount> addresses = kDefaultAddresses;
  std::istringstream in(iniText);
  std::string line;
  bool inSection = true;  // keys before any section header count too
  while (std::getline(in, line)) {
    line = BlankTrimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      // A header without its closing bracket counts as another section, so the keys after it are
      // skipped until a matching header comes.
      inSection = close != std::string::npos &&
                  AsciiLowered(BlankTrimmed(line.substr(1, close - 1))) == kSection;
      continue;
    }
    if (!inSection) continue;
    // Splitting at the first equals sign keeps later ones, such as those in a query string, in the
    // value.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = AsciiLowered(BlankTrimmed(line.substr(0, equals)));
    std::string value = BlankTrimmed(line.substr(equals + 1));
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    for (int i = 0; i < kLineCount; ++i) {
      if (key != AsciiLowered(kSettingKeys[i])) continue;
      // Tested before IsWebAddress, which also refuses such a length but gives no reason that
      // could be reported.
      if (value.size() > kMaxAddressLength) {
        // Too long for the desktop's opener, which would not open it and not say so.
        if (problem != nullptr) {
          *problem += kSettingsFileName + ": the address of " + kSettingKeys[i] + " is " +
                      std::to_string(value.size()) + " characters long, more than " +
                      std::to_string(kMaxAddressLength) + "; the built-in address is used\n";
        }
      } else if (IsWebAddress(value)) {
        // When a key is repeated, the last accepted value wins.
        addresses[i] = value;
      }
    }
  }
  return addresses;
}

namespace {

// The whole file at `path`, or nullopt with `problem` set (left empty for a missing file). Opened
// without waiting and read only when it is a regular file of at most `maxBytes`: a pipe in its
// place would freeze the viewer, a link to a device such as /dev/zero would never end.
std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t maxBytes,
                                                std::string& problem) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) problem = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  // Asks about the open descriptor, not the path, so the file that is checked is the one that is
  // read even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    problem = path + ": " + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    problem = path + ": not a regular file";
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    problem = path + ": larger than " + std::to_string(maxBytes / 1024) + " KiB";
  } else {
    // Read up to one byte past the limit: a file that grew since fstat is refused as well.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t got = 0;
    // A read may return fewer bytes than asked for, so it is repeated until the end of the file
    // (0) or a full buffer. An interrupted call is simply tried again.
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = path + ": " + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    // With a limit of 65,536 the buffer holds 65,537 bytes: a file of exactly the limit passes,
    // and one more byte is refused.
    if (problem.empty() && got > maxBytes) {
      problem = path + ": larger than " + std::to_string(maxBytes / 1024) + " KiB";
    }
    if (problem.empty()) text = bytes.substr(0, got);
  }
  ::close(fd);
  return text;
}

}  // namespace

void WebLinks::LoadSettings(const std::string& resourcesFolder) {
  // Reset first, so overrides and problems from an earlier load do not survive when this one finds
  // no file.
  addresses_ = kDefaultAddresses;
  problem_.clear();
  if (resourcesFolder.empty()) return;
  std::string problem;
  const std::optional<std::string> text =
      ReadSmallRegularFile(resourcesFolder + "/" + kSettingsFileName, kMaxSettingsBytes, problem);
  if (text) {
    addresses_ = ParseSettings(*text, &problem_);
  } else if (!problem.empty()) {
    problem_ = problem + "; the built-in web addresses are used\n";
  }
  if (!problem_.empty()) problem_.pop_back();  // the last line's break
}

void WebLinks::Select(int line) {
  if (line >= 0 && line < kLineCount) selected_ = line;
}

int WebLinks::KeyPress(int character) {
  if (character == kKeyEscape) return kModalCancelled;
  if (character == kKeyEnter) return kModalChosen;
  return kStayOpen;
}

void WebLinks::KeyDown(int virtualKey) {
  // Keys that ListBoxMove does not handle leave the selection as it was, including -1 for none.
  selected_ = ListBoxMove(virtualKey, selected_, kLineCount, kVisibleRows).value_or(selected_);
}

int WebLinks::MouseDown(int line) {
  // A line outside 0..2 keeps the earlier selection, yet the answer is still kModalChosen.
  // Selected() can therefore be -1 here, as after Enter, and Address(-1) throws.
  Select(line);
  return kModalChosen;
}

int WebLinks::FocusLost() const {
  return kModalCancelled;
}

}  // namespace hoofline
