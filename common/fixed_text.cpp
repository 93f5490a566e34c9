/*
 * Cuts, trims and lowers fixed-width text byte by byte.
 */
#include "common/fixed_text.h"

namespace hoofline {

std::string Columns(const std::string& text, std::size_t first, std::size_t last) {
  // Columns("ABCDE", 2, 9) gives "BCDE", as substr stops at the end of the text. The size test
  // keeps the start inside the text, since substr throws on a start past the end.
  if (first == 0 || last < first || text.size() < first) return {};
  return text.substr(first - 1, last - first + 1);
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string BlankTrimmed(const std::string& text) {
  constexpr char kBlanks[] = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string RightTrimmed(std::string text) {
  // With spaces only, npos + 1 wraps to 0 and the text is emptied.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string AsciiLowered(std::string text) {
  for (char& c : text) {
    // A plain range test, so the locale plays no part.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace hoofline
