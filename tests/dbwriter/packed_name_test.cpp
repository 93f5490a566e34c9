/*
 * Checks the packing of names into fixed fields, five bits per character with the highest bit
 * first and zeros after the last one. The tests go from single codes to full fields and then to
 * names that must be refused with a WriterError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dbwriter/packed_name_writer.h"
#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(PackName, ABCPacksToTheDocumentedBytes) {
  // A, B and C have codes 5, 6 and 7: 00101 00110 00111 regroups as 0010 1001 | 1000 1110, which
  // is 0x29 0x8E.
  EXPECT_THAT(PackName("ABC", 4, 3, "t"), ElementsAre(0x29, 0x8E, 0x00));
  const auto horse = PackName("ABC", kHorseNameChars, kHorseNameBytes, "t");
  ASSERT_EQ(horse.size(), 16u);
  EXPECT_EQ(horse[0], 0x29);
  EXPECT_EQ(horse[1], 0x8E);
  for (std::size_t i = 2; i < 16; ++i) EXPECT_EQ(horse[i], 0) << i;
}

TEST(PackName, EveryCharacterHasItsCode) {
  const struct {
    char c;
    unsigned code;
  } table[] = {{' ', 0}, {'\'', 1}, {'-', 2},  {'.', 3},    {'@', 4},
               {'A', 5}, {'M', 17}, {'Z', 30}, {'\x7f', 31}};
  // A space has code 0, the same bits as the unused tail, so trailing spaces cannot be told from
  // padding.
  for (const auto& row : table) {
    EXPECT_EQ(PackedCode(row.c), row.code) << row.c;
    // Alone in a one-byte field the code stands in the top five bits.
    EXPECT_THAT(PackName(std::string(1, row.c), 1, 1, "t"),
                ElementsAre(static_cast<std::uint8_t>(row.code << 3)));
  }
  for (char c : std::string("az09_!\"#*")) EXPECT_FALSE(PackedCode(c)) << c;
}

TEST(PackName, FullFieldsFillTheirBitsAndLeaveTheRestZero) {
  // 24 codes of 31 are 120 one bits: bytes 0..14; byte 15 is not part of the name.
  const auto horse = PackName(std::string(24, '\x7f'), 24, 16, "t");
  for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(horse[i], 0xFF) << i;
  EXPECT_EQ(horse[15], 0x00);
  // 48 codes fill all 30 bytes of a person's field.
  const auto person = PackName(std::string(48, '\x7f'), 48, 30, "t");
  for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(person[i], 0xFF) << i;
}

TEST(PackName, SecondCodeCrossesTheByteBoundary) {
  // "Z" then "Y": 11110 11101 -> 1111 0111 | 01.. ....
  EXPECT_THAT(PackName("ZY", 2, 2, "t"), ElementsAre(0xF7, 0x40));
}

TEST(PackName, RefusesNamesTheFieldCannotHold) {
  const struct {
    std::string name;
    std::size_t chars;
    // Positions in the messages count from 1: the first bad character of "Sample Horse" is its
    // second, the 'a'.
    const char* message;
  } table[] = {
      {"Sample Horse", 24, "0x61 at position 2"},
      {"HORSE 2", 24, "0x32 at position 7"},
      {std::string(25, 'A'), 24, "has 25 characters; the field holds 24"},
      {std::string(49, 'B'), 48, "has 49 characters; the field holds 48"},
  };
  for (const auto& row : table) {
    try {
      // 24 characters need 120 bits and go into 16 bytes; 48 need 240 bits, exactly 30 bytes.
      PackName(row.name, row.chars, row.chars == 24 ? 16 : 30, "horse 7");
      ADD_FAILURE() << row.name;
    } catch (const WriterError& e) {
      EXPECT_THAT(e.what(), HasSubstr("horse 7: name"));
      EXPECT_THAT(e.what(), HasSubstr(row.message));
    }
  }
}

}  // namespace
}  // namespace hoofline::dbwriter
