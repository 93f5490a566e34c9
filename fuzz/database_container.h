#pragma once

// The fuzzer's input format: the twelve database files and History.Lst in one byte string, so
// that one input is one whole viewer run.
//
//   bytes 0..1   the day taken as today, 16-bit little-endian
//   then, for each of kContainerFileNames in order:
//     2 bytes    the file's length, 16-bit little-endian; 0xFFFF: the file is missing
//     length     the file's bytes (fewer when the input ends first)
//
// An input that ends early leaves the remaining files empty, so every byte string is a valid
// input.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hoofline::fuzz {

inline constexpr std::array<const char*, 13> kContainerFileNames = {
    "CHART.MAP", "CHART.IDX",   "HORSE.MAP",   "HORSE.IDX", "jockey.MAP", "jockey.IDX", "Jock.MAP",
    "Jock.IDX",  "trainer.MAP", "trainer.IDX", "Barn.MAP",  "Barn.IDX",   "History.Lst"};
inline constexpr std::size_t kHistoryEntry = 12;  // the last entry is History.Lst
inline constexpr std::uint16_t kMissingFile = 0xFFFF;
inline constexpr std::size_t kLargestFile = 0xFFFE;

struct DatabaseContainer {
  std::uint16_t today = 0;
  // Indexed like kContainerFileNames; nullopt: the file is missing.
  std::array<std::optional<std::vector<std::uint8_t>>, kContainerFileNames.size()> files;
};

DatabaseContainer DecodeContainer(const std::uint8_t* data, std::size_t size);
// The inverse; raises std::length_error for a file longer than kLargestFile.
std::vector<std::uint8_t> EncodeContainer(const DatabaseContainer& container);

}  // namespace hoofline::fuzz
