/*
 * Turns 5-bit codes, packed from the top bit of each byte down, into characters, and orders packed
 * names against plain text without building a string. Both string forms of UnpackName end in
 * UnpackNameInto, which works on two 64-bit words when at least 16 bytes are given and at most 25
 * characters wanted, and on byte pairs otherwise. ComparePackedName decodes by byte pairs too, so
 * that it can stop at the first difference.
 */
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/database/byte_order.h"
#include "viewer/database/horses.h"

namespace hoofline {

namespace {

// Codes rise with their characters, so packed byte order and text order agree.
constexpr char CodeChar(unsigned code) {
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

constexpr std::array<char, 32> kCodeChars = [] {
  std::array<char, 32> chars{};
  for (unsigned code = 0; code < 32; ++code) chars[code] = CodeChar(code);
  return chars;
}();

// The first 16 bytes as two big-endian words hold the codes of the first 25 characters whole.
constexpr std::size_t kWideChars = 25;
std::uint64_t Word(const std::uint8_t* bytes) {
  return std::uint64_t{LoadBE32(bytes)} << 32 | LoadBE32(bytes + 4);
}

}  // namespace

void UnpackNameInto(const std::uint8_t* bytes, std::size_t byteCount, std::size_t n, char* out) {
  if (n > 32) n = 32;
  if (byteCount >= 16 && n <= kWideChars) {
    const std::uint64_t high = Word(bytes);
    const std::uint64_t low = Word(bytes + 8);
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t bit = 5 * k;  // the code's first bit, counted from the top of `high`
      std::uint64_t code = 0;
      if (bit <= 59) {
        code = high >> (59 - bit);
      } else if (bit < 64) {
        // Only k = 12 gets here: its code starts at bit 60, with four bits at the bottom of `high`
        // and the fifth at the top of `low`, so the shifts are 1 and 63.
        code = high << (bit - 59) | low >> (123 - bit);
      } else {
        code = low >> (123 - bit);
      }
      out[k] = kCodeChars[code & 0x1Fu];
    }
    return;
  }
  // Bytes past the end of the text count as code 0, as if the text were padded with zeros.
  auto byteAt = [&](std::size_t i) -> unsigned { return i < byteCount ? bytes[i] : 0u; };
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t bit = 5 * k;
    // Two bytes always cover a code, as it starts at most 7 bits into the first: k = 3 starts at
    // bit 15, so bytes 1 and 2 are joined and shifted right by 4.
    const unsigned pair = (byteAt(bit / 8) << 8) | byteAt(bit / 8 + 1);
    out[k] = CodeChar((pair >> (11 - bit % 8)) & 0x1Fu);
  }
}

int ComparePackedName(const std::uint8_t* bytes, std::size_t byteCount, std::size_t n,
                      std::size_t length, std::string_view target) {
  if (n > 32) n = 32;
  if (length > n) length = n;
  auto byteAt = [&](std::size_t i) -> unsigned { return i < byteCount ? bytes[i] : 0u; };
  const std::size_t common = length < target.size() ? length : target.size();
  for (std::size_t k = 0; k < common; ++k) {
    const std::size_t bit = 5 * k;
    const unsigned pair = (byteAt(bit / 8) << 8) | byteAt(bit / 8 + 1);
    // Compared unsigned, so that a target byte above 127 sorts after every decoded character even
    // where char is signed.
    const auto c = static_cast<unsigned char>(CodeChar((pair >> (11 - bit % 8)) & 0x1Fu));
    const auto t = static_cast<unsigned char>(target[k]);
    if (c != t) return c < t ? -1 : 1;
  }
  // Equal so far, so the shorter side sorts first: 24 decoded characters against a 30-character
  // target give -1, not a match.
  if (length == target.size()) return 0;
  return length < target.size() ? -1 : 1;
}

std::string UnpackName(const std::uint8_t* bytes, std::size_t byteCount, std::size_t maxLength,
                       std::size_t n) {
  if (n > 32) n = 32;
  std::string result(n, ' ');
  UnpackNameInto(bytes, byteCount, n, result.data());
  if (result.size() > maxLength) result.resize(maxLength);
  return result;
}

std::string UnpackName(const std::string& text, std::size_t maxLength, std::size_t n) {
  return UnpackName(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), maxLength, n);
}

}  // namespace hoofline
