#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "viewer/database/horses.h"
#include "viewer/database/packed_target.h"

namespace hoofline {
namespace {

std::string Bytes(std::initializer_list<std::uint8_t> b) {
  return std::string(b.begin(), b.end());
}

TEST(UnpackName, Cases) {
  struct Case {
    std::string bytes;
    std::size_t maxLength, n;
    std::string expected;
  };
  const Case cases[] = {
      {Bytes({0x29, 0x8E, 0x00}), 31, 4, "ABC "},  // the missing fourth byte counts as code 0
      {Bytes({0x29, 0x8E, 0x00}), 31, 3, "ABC"},
      {Bytes({0x29, 0x8E, 0x00}), 2, 4, "AB"},  // cut to the maximum length
      {"", 31, 5, "     "},
      {std::string(16, '\xFF'), 31, 24, std::string(24, '\x7F')},
      {std::string(16, '\0'), 31, 24, std::string(24, ' ')},
      {std::string(30, '\0'), 255, 48, std::string(32, ' ')},  // at most 32 characters
      {std::string(30, '\0'), 255, 40, std::string(32, ' ')},
      // codes 1 2 3 4 (' - . @) then 30 (Z) and 31 (code 127): 00001 00010 00011 00100 11110 11111
      {Bytes({0x08, 0x86, 0x4F, 0x7C}), 31, 6, "'-.@Z\x7F"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnpackName(c.bytes, c.maxLength, c.n), c.expected);
}

// The character of a 5-bit code, as the format lists them.
char PlainCharacter(unsigned code) {
  return code == 0    ? ' '
         : code == 1  ? '\''
         : code == 2  ? '-'
         : code == 3  ? '.'
         : code == 4  ? '@'
         : code == 31 ? '\x7F'
                      : static_cast<char>('A' + code - 5);
}

// The decoding read bit by bit, code after code, bytes past the text counting as zeros.
std::string PlainUnpack(const std::uint8_t* bytes, std::size_t byteCount, std::size_t n) {
  std::string out;
  for (std::size_t k = 0; k < std::min<std::size_t>(n, 32); ++k) {
    unsigned code = 0;
    for (std::size_t bit = 5 * k; bit < 5 * k + 5; ++bit) {
      const unsigned byte = bit / 8 < byteCount ? bytes[bit / 8] : 0u;
      code = code << 1 | ((byte >> (7 - bit % 8)) & 1u);
    }
    out += PlainCharacter(code);
  }
  return out;
}

// Random bytes of every length up to 32, every count of characters: the names of the stores
// (16 bytes for 24 characters, 30 for 32) are decoded from whole words, shorter texts code by
// code; both give the plain decoding.
TEST(UnpackName, AgreesWithThePlainDecodingForEveryLengthAndCount) {
  std::mt19937 random(5);
  for (int round = 0; round < 40; ++round) {
    std::uint8_t bytes[32];
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    for (std::size_t byteCount = 0; byteCount <= 32; ++byteCount) {
      for (std::size_t n = 0; n <= 34; ++n) {
        std::string out(std::min<std::size_t>(n, 32), '?');
        UnpackNameInto(bytes, byteCount, n, out.data());
        ASSERT_EQ(out, PlainUnpack(bytes, byteCount, n)) << byteCount << " bytes, " << n;
      }
    }
  }
}

TEST(UnpackName, EveryCodeInEveryBitPosition) {
  // Code c at output position k for every k < 8 (all bit offsets within a byte).
  for (unsigned code = 0; code < 32; ++code) {
    for (unsigned k = 0; k < 8; ++k) {
      std::uint8_t bytes[8] = {};
      const unsigned bit = 5 * k;
      const unsigned pair = code << (11 - bit % 8);
      bytes[bit / 8] |= static_cast<std::uint8_t>(pair >> 8);
      bytes[bit / 8 + 1] |= static_cast<std::uint8_t>(pair & 0xFF);
      const std::string name = UnpackName(bytes, sizeof bytes, 31, 9);
      const char expected = PlainCharacter(code);
      ASSERT_EQ(name[k], expected) << "code " << code << " at " << k;
      for (unsigned other = 0; other < 9; ++other) {
        if (other == k) continue;
        ASSERT_EQ(name[other], ' ') << "code " << code << " at " << k;
      }
    }
  }
}

TEST(ComparePackedName, AgreesWithComparingTheDecodedText) {
  const std::string names[] = {"", "A", "AB", "ABC", "ABD", "ABC ", "B", "Z\x7F", "@A", "A'B"};
  std::uint8_t packed[16] = {};
  for (const std::string& stored : {std::string("ABC"), std::string("AB"), std::string("")}) {
    std::fill(std::begin(packed), std::end(packed), 0);
    for (std::size_t k = 0; k < stored.size(); ++k) {
      const unsigned code = static_cast<unsigned>(stored[k] - 'A') + 5, bit = 5 * k;
      const unsigned pair = code << (11 - bit % 8);
      packed[bit / 8] |= static_cast<std::uint8_t>(pair >> 8);
      packed[bit / 8 + 1] |= static_cast<std::uint8_t>(pair & 0xFF);
    }
    for (std::size_t length : {0u, 2u, 3u, 24u}) {
      const std::string decoded = UnpackName(packed, 16, length, 24);
      for (const std::string& target : names) {
        const int expected = decoded.compare(target);
        const int actual = ComparePackedName(packed, 16, 24, length, target);
        EXPECT_EQ((expected > 0) - (expected < 0), actual)
            << "'" << stored << "' cut to " << length << " vs '" << target << "'";
      }
    }
  }
}

// The packed comparison gives the decoding comparison's result for random names and targets:
// targets near the names (a prefix, one character changed, longer or shorter), of every length
// up to beyond 24, and with characters that have no code (then it declines).
TEST(PackedTarget, AgreesWithComparePackedName) {
  const std::string alphabet = std::string(" '-.@ABCDEFGHIJKLMNOPQRSTUVWXYZ") + '\x7F';
  std::mt19937 random(17);
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n)(random);
  };
  for (int round = 0; round < 20000; ++round) {
    std::uint8_t packed[16];
    for (std::uint8_t& byte : packed) byte = static_cast<std::uint8_t>(pick(255));
    if (round % 4 == 0) std::fill(packed + pick(15), packed + 16, 0);  // blank tails
    std::string target = UnpackName(packed, 16, 24, 24);
    target.resize(pick(26), alphabet[pick(alphabet.size() - 1)]);
    if (!target.empty() && round % 3 == 0) target[pick(target.size() - 1)] = alphabet[pick(31)];
    if (!target.empty() && round % 50 == 0) target[pick(target.size() - 1)] = '7';
    const std::size_t length = round % 5 == 0 ? pick(30) : std::min<std::size_t>(target.size(), 24);
    const std::optional<PackedTarget> key = PackedTarget::Of(target, length);
    const int expected = ComparePackedName(packed, 16, 24, length, target);
    if (target.find('7') < std::min<std::size_t>({length, 24, target.size()})) {
      EXPECT_FALSE(key) << "'" << target << "'";
      continue;
    }
    ASSERT_TRUE(key) << "'" << target << "'";
    ASSERT_EQ(key->Compare(packed), expected) << "'" << target << "' cut to " << length;
  }
}

}  // namespace
}  // namespace hoofline
