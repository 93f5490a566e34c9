/*
 * Splits integers into bytes by shifting, so the stored order does not depend on the host's own
 * byte order and p needs no alignment. The caller must have two or four writable bytes at p;
 * nothing here checks the room.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace hoofline::dbwriter {

// Keys are stored big-endian (so byte order is numeric order), every other number little-endian.
inline void StoreBE16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 8);
  p[1] = static_cast<std::uint8_t>(v);
}
inline void StoreBE32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}
inline void StoreLE16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
// 0x01020304 is stored as 04 03 02 01; StoreBE32 would give 01 02 03 04.
inline void StoreLE32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}

}  // namespace hoofline::dbwriter
