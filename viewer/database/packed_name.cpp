#include <cstdint>
#include <string>

#include "viewer/database/horses.h"

namespace hoofline {

namespace {

// Codes rise with their characters, so packed byte order and text order agree.
char CodeChar(unsigned code) {
  switch (code) {
    case 0:
      return ' ';
    case 1:
      return '\'';
    case 2:
      return '-';
    case 3:
      return '.';
    case 4:
      return '@';
    case 31:
      return '\x7F';
    default:
      return static_cast<char>(60 + code);  // 5..30: A..Z
  }
}

}  // namespace

std::string UnpackName(const std::uint8_t* bytes, std::size_t byteCount, std::size_t maxLength,
                       std::size_t n) {
  if (n > 32) n = 32;
  std::string result(n, ' ');
  // Bytes past the end of the text count as code 0, as if the text were padded with zeros.
  auto byteAt = [&](std::size_t i) -> unsigned { return i < byteCount ? bytes[i] : 0u; };
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t bit = 5 * k;
    const unsigned pair = (byteAt(bit / 8) << 8) | byteAt(bit / 8 + 1);
    const unsigned code = (pair >> (11 - bit % 8)) & 0x1Fu;
    result[k] = CodeChar(code);
  }
  if (result.size() > maxLength) result.resize(maxLength);
  return result;
}

std::string UnpackName(const std::string& text, std::size_t maxLength, std::size_t n) {
  return UnpackName(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), maxLength, n);
}

}  // namespace hoofline
