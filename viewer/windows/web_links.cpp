#include "viewer/windows/web_links.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "viewer/windows/list_box_keys.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

const std::array<std::string, WebLinks::kLineCount> WebLinks::kLines = {
    "Quillmoor Data updates", "Equibase Horsemen", "Daily Racing Form"};
const std::array<std::string, WebLinks::kLineCount> WebLinks::kDefaultAddresses = {
    "https://quillmoor.example/index.htm",
    "https://www.equibase.com/static/horsemen/horsemenarea.html", "https://www.drf.com/"};
const std::array<std::string, WebLinks::kLineCount> WebLinks::kSettingKeys = {
    "UpdatePage", "EquibaseHorsemen", "DailyRacingForm"};
const std::string WebLinks::kSettingsFileName = "weblinks.ini";

namespace {

constexpr char kSection[] = "weblinks";

std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

bool WebLinks::IsWebAddress(const std::string& text) {
  const std::string lower = Lowered(text);
  std::size_t hostStart = 0;
  if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else {
    return false;
  }
  for (unsigned char c : text) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  const std::size_t hostEnd = text.find_first_of("/?#", hostStart);
  const std::size_t hostLength = (hostEnd == std::string::npos ? text.size() : hostEnd) - hostStart;
  return hostLength > 0;
}

std::array<std::string, WebLinks::kLineCount> WebLinks::ParseSettings(const std::string& iniText) {
  std::array<std::string, kLineCount> addresses = kDefaultAddresses;
  std::istringstream in(iniText);
  std::string line;
  bool inSection = true;  // keys before any section header count too
  while (std::getline(in, line)) {
    line = Trimmed(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      inSection =
          close != std::string::npos && Lowered(Trimmed(line.substr(1, close - 1))) == kSection;
      continue;
    }
    if (!inSection) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = Lowered(Trimmed(line.substr(0, equals)));
    std::string value = Trimmed(line.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    for (int i = 0; i < kLineCount; ++i) {
      if (key == Lowered(kSettingKeys[i]) && IsWebAddress(value)) addresses[i] = value;
    }
  }
  return addresses;
}

void WebLinks::LoadSettings(const std::string& resourcesFolder) {
  addresses_ = kDefaultAddresses;
  if (resourcesFolder.empty()) return;
  std::ifstream file(resourcesFolder + "/" + kSettingsFileName, std::ios::binary);
  if (!file) return;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  addresses_ = ParseSettings(text);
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
  selected_ = ListBoxMove(virtualKey, selected_, kLineCount, kVisibleRows).value_or(selected_);
}

int WebLinks::MouseDown(int line) {
  Select(line);
  return kModalChosen;
}

int WebLinks::FocusLost() const {
  return kModalCancelled;
}

}  // namespace hoofline
