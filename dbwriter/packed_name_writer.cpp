/*
 * Checks names against the 5-bit alphabet and packs them into fixed-width fields; PackName asks
 * PackedCode about each character and throws, returning nothing, if one has no code.
 */
#include "dbwriter/packed_name_writer.h"

#include <cstdio>

#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

std::optional<unsigned> PackedCode(char c) {
  switch (c) {
    case ' ':
      return 0;
    case '\'':
      return 1;
    case '-':
      return 2;
    case '.':
      return 3;
    case '@':
      return 4;
    case '\x7f':
      return 31;
    default:
      if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A') + 5;
      return std::nullopt;
  }
}

std::vector<std::uint8_t> PackName(const std::string& name, std::size_t chars, std::size_t bytes,
                                   const std::string& what) {
  if (name.size() > chars) {
    throw WriterError(what + ": name \"" + name + "\" has " + std::to_string(name.size()) +
                      " characters; the field holds " + std::to_string(chars));
  }
  // Zero is the blank's code, so a short or empty name comes out blank-filled. The field must have
  // room: 24 codes take 120 bits of 128, 48 codes take all 240.
  std::vector<std::uint8_t> out(bytes, 0);
  std::size_t bit = 0;
  for (std::size_t i = 0; i < chars; ++i) {
    unsigned code = 0;
    if (i < name.size()) {
      const auto c = PackedCode(name[i]);
      if (!c) {
        char shown[8];
        // Without the cast a negative char would widen to a long run of F digits.
        std::snprintf(shown, sizeof shown, "0x%02X", static_cast<unsigned char>(name[i]));
        std::string message = what;
        message += ": name \"" + name + "\" holds the character ";
        message += shown;
        message += " at position " + std::to_string(i + 1);
        message += "; names use only blank ' - . @ A-Z and character 127";
        throw WriterError(message);
      }
      code = *c;
    }
    // The name AB is 00101 then 00110, which starts the field with the bytes 0x29 0x80.
    for (int b = 4; b >= 0; --b, ++bit) {
      if ((code >> b) & 1u) out[bit / 8] |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
    }
  }
  return out;
}

}  // namespace hoofline::dbwriter
