#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hoofline::dbwriter {

// Names are stored as 5-bit codes, most significant bit first: 0 blank, 1 ', 2 -, 3 ., 4 @,
// 5..30 A..Z, 31 the character 127. Code order follows character order, so packed bytes sort
// as the names do.
inline constexpr std::size_t kHorseNameChars = 24;  // in a 16-byte field
inline constexpr std::size_t kHorseNameBytes = 16;
inline constexpr std::size_t kPersonNameChars = 48;  // in a 30-byte field
inline constexpr std::size_t kPersonNameBytes = 30;

// The 5-bit code of c, or nullopt when c is not in the alphabet (lower case included).
std::optional<unsigned> PackedCode(char c);

// Packs `name` blank-filled to `chars` codes into a field of `bytes` bytes (unused bits zero).
// Raises WriterError naming `what` when the name is too long or holds a character outside the
// alphabet.
std::vector<std::uint8_t> PackName(const std::string& name, std::size_t chars, std::size_t bytes,
                                   const std::string& what);

}  // namespace hoofline::dbwriter
