/*
 * One cursor walks the input and stops at its end, so decoding takes input of any length, while
 * encoding can throw. An encoded container decodes to an equal one, but bytes left after the last
 * file are dropped.
 */
#include "fuzz/database_container.h"

#include <algorithm>
#include <stdexcept>

namespace hoofline::fuzz {

DatabaseContainer DecodeContainer(const std::uint8_t* data, std::size_t size) {
  DatabaseContainer container;
  std::size_t at = 0;
  auto take16 = [&]() -> std::optional<std::uint16_t> {
    if (size - at < 2) return std::nullopt;
    const auto value = static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
    at += 2;
    return value;
  };
  container.today = take16().value_or(0);
  for (auto& file : container.files) {
    const std::optional<std::uint16_t> length = take16();
    // An absent length is not equal to kMissingFile, so an input that ends early gives an empty
    // file, not a missing one.
    if (length == kMissingFile) continue;
    const std::size_t n = std::min<std::size_t>(length.value_or(0), size - at);
    file.emplace(data + at, data + at + n);
    at += n;
  }
  return container;
}

std::vector<std::uint8_t> EncodeContainer(const DatabaseContainer& container) {
  std::vector<std::uint8_t> out;
  auto put16 = [&](std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
  };
  put16(container.today);
  for (const auto& file : container.files) {
    if (!file) {
      put16(kMissingFile);
      continue;
    }
    // A length of 0xFFFF would read back as the missing-file mark.
    if (file->size() > kLargestFile) throw std::length_error("a file too long for the container");
    put16(file->size());
    out.insert(out.end(), file->begin(), file->end());
  }
  return out;
}

}  // namespace hoofline::fuzz
