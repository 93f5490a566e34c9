#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hoofline {

// A search target packed as HORSE.IDX packs its names (24 codes of 5 bits in 16 bytes), so that
// each probe compares packed bits instead of decoding a name. The codes rise with their
// characters, so the packed bits order exactly as the decoded text does.
class PackedTarget {
 public:
  // The first min(length, 24, target.size()) characters of `target` packed. Nothing when one of
  // them has no code (a digit, say): ComparePackedName then compares by decoding.
  static std::optional<PackedTarget> Of(std::string_view target, std::size_t length);

  // ComparePackedName(name, 16, 24, length, target) for the `length` and `target` given to Of.
  int Compare(const std::uint8_t* name) const;

 private:
  std::uint64_t high_ = 0, low_ = 0;          // the packed characters, bytes 0..7 and 8..15
  std::uint64_t highMask_ = 0, lowMask_ = 0;  // their bits
  int equalPrefix_ = 0;  // the result when the compared characters are all equal
};

}  // namespace hoofline
