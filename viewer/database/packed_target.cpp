#include "viewer/database/packed_target.h"

namespace hoofline {

namespace {

constexpr std::size_t kNameCodes = 24;

std::uint64_t LoadBE64(const std::uint8_t* p) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = value << 8 | p[i];
  return value;
}

// The code of a character, or -1 when no code stands for it (the inverse of the decoding).
int CodeOf(unsigned char c) {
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
    case 0x7F:
      return 31;
    default:
      return c >= 'A' && c <= 'Z' ? c - 60 : -1;
  }
}

// Sets the 5-bit code at character position k of a 128-bit big-endian value.
void PutCode(std::uint64_t& high, std::uint64_t& low, std::size_t k, std::uint64_t code) {
  const std::size_t shift = 128 - 5 * (k + 1);  // of the code's lowest bit
  if (shift >= 64) {
    high |= code << (shift - 64);
  } else if (shift + 5 <= 64) {
    low |= code << shift;
  } else {  // split across the two halves
    high |= code >> (64 - shift);
    low |= code << shift;
  }
}

}  // namespace

std::optional<PackedTarget> PackedTarget::Of(std::string_view target, std::size_t length) {
  if (length > kNameCodes) length = kNameCodes;
  const std::size_t common = length < target.size() ? length : target.size();
  PackedTarget packed;
  for (std::size_t k = 0; k < common; ++k) {
    const int code = CodeOf(static_cast<unsigned char>(target[k]));
    if (code < 0) return std::nullopt;
    PutCode(packed.high_, packed.low_, k, static_cast<std::uint64_t>(code));
    PutCode(packed.highMask_, packed.lowMask_, k, 0x1F);
  }
  packed.equalPrefix_ = length == target.size() ? 0 : (length < target.size() ? -1 : 1);
  return packed;
}

int PackedTarget::Compare(const std::uint8_t* name) const {
  const std::uint64_t high = LoadBE64(name) & highMask_;
  if (high != high_) return high < high_ ? -1 : 1;
  const std::uint64_t low = LoadBE64(name + 8) & lowMask_;
  if (low != low_) return low < low_ ? -1 : 1;
  return equalPrefix_;
}

}  // namespace hoofline
