/*
 * Assembles numbers from single bytes by shifting, so the results do not depend on the host's byte
 * order, and reads through at(), which throws std::out_of_range when a test looks past the end of
 * a file.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads numbers out of written files by hand, independently of any reader code.
namespace hoofline::dbwriter::testbytes {

inline std::uint32_t BE32(const std::vector<std::uint8_t>& f, std::size_t at) {
  return (std::uint32_t{f.at(at)} << 24) | (std::uint32_t{f.at(at + 1)} << 16) |
         (std::uint32_t{f.at(at + 2)} << 8) | f.at(at + 3);
}
inline std::uint32_t LE32(const std::vector<std::uint8_t>& f, std::size_t at) {
  return std::uint32_t{f.at(at)} | (std::uint32_t{f.at(at + 1)} << 8) |
         (std::uint32_t{f.at(at + 2)} << 16) | (std::uint32_t{f.at(at + 3)} << 24);
}
inline std::uint16_t LE16(const std::vector<std::uint8_t>& f, std::size_t at) {
  return static_cast<std::uint16_t>(f.at(at) | (f.at(at + 1) << 8));
}
// The range is built from plain iterators without a bounds check, so at + n must not exceed
// f.size().
inline std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& f, std::size_t at,
                                       std::size_t n) {
  return {f.begin() + static_cast<std::ptrdiff_t>(at),
          f.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

}  // namespace hoofline::dbwriter::testbytes
