#include "viewer/reports/report_helpers.h"

#include <algorithm>
#include <cstdio>

#include "viewer/database/utilities.h"

namespace hoofline {

std::string RaceTimeText(std::uint16_t t) {
  const unsigned rest = t % 6000u;
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%2u.%02u", rest / 100u, rest % 100u);
  std::string s = seconds;
  if (s[0] == ' ') s[0] = '0';
  std::string result(1, static_cast<char>('0' + t / 6000u));
  result += ':';
  result += s;
  if (result[0] == '0') result[0] = ' ';
  return result;
}

int FigureByte(std::uint8_t b) {
  return b <= 240 ? b - 120 : 255;
}

int Figure60(int x) {
  return std::clamp((x + 80) / 4, 0, 60);
}

int Figure120(int x) {
  return 120 - std::clamp((x + 80) / 2, 0, 120);
}

int Figure240(int x) {
  return 240 - std::clamp(x + 80, 0, 240);
}

std::string TwoDigitText(int n) {
  std::string s = std::to_string(n);
  if (s.size() == 1) s.insert(s.begin(), '0');
  return s;
}

std::string RightAligned(long long n, unsigned width) {
  std::string s = std::to_string(n);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string ThreeWideText(int n) {
  return RightAligned(n, 3);
}

std::string RaceClassText(const std::array<std::uint8_t, 8>& block) {
  const unsigned flags = block[0];
  const unsigned value = static_cast<unsigned>(block[2] | (block[3] << 8)) >> 2;
  const unsigned level = flags >> 5;
  std::string text;
  if (flags & 1u) {
    text = "M" + ((flags & 0xF8u) ? std::string("SW") : std::to_string(value));
  } else if (flags & 2u) {
    text = "H" + std::to_string(value);
  } else {
    switch (flags & 24u) {
      case 8:
        text = "A" + (level ? std::to_string(level) : std::string());
        break;
      case 16:
        text = "H";
        break;
      case 24:
        text = "S" + (level ? std::to_string(level) : std::string());
        break;
      default:
        text = "C" + std::to_string(value);
        break;
    }
  }
  text += std::string(8, ' ');
  return text.substr(0, 4);
}

std::string FurlongText(std::uint16_t yards) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%4.1f", yards / 220.0);
  return buf;
}

std::string PersonColumn(const std::string& name48) {
  return LowerText(name48).substr(0, 14);
}

std::string LengthsText(std::uint8_t margin) {
  return RightAligned(margin >> 2, 2) + "." + static_cast<char>('0' + (margin & 3));
}

std::string MarginText(std::uint8_t margin) {
  return margin > 240 ? std::string("  - ") : LengthsText(margin);
}

void PutText(std::string& line, int column, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long long col = static_cast<long long>(column) + static_cast<long long>(i);
    if (col < 1) continue;
    if (col > static_cast<long long>(line.size())) break;
    line[col - 1] = text[i];
  }
}

}  // namespace hoofline
