#include "common/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace hoofline {
namespace {

TEST(Cp437, AsciiMapsToItself) {
  for (int b = 0x20; b < 0x7F; ++b) EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(b)), b);
}

TEST(Cp437, ControlRangeAndHouseAreGlyphs) {
  const struct {
    std::uint8_t byte;
    char32_t glyph;
  } cases[] = {
      {0x00, U' '}, {0x01, U'☺'}, {0x02, U'☻'}, {0x03, U'♥'}, {0x07, U'•'},
      {0x0A, U'◙'}, {0x0D, U'♪'}, {0x10, U'►'}, {0x14, U'¶'}, {0x15, U'§'},
      {0x1B, U'←'}, {0x1F, U'▼'}, {0x7F, U'⌂'},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << int(c.byte);
}

TEST(Cp437, HighHalfAsWritten) {
  const std::u32string expected =
      U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
      U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
  ASSERT_EQ(expected.size(), 128u);
  for (int b = 0x80; b <= 0xFF; ++b)
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(b)), expected[b - 0x80]) << b;
}

// The C library's own code page 437 converter agrees on the whole upper half (it leaves the
// control range and 0x7F as control characters, which is why those are checked above).
TEST(Cp437, HighHalfAgreesWithSystemConverter) {
  iconv_t cd = iconv_open("UTF-8", "IBM437");
  // iconv_open reports failure as (iconv_t)-1: the cast is the API's own.
  const auto failed = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  if (cd == failed) GTEST_SKIP() << "no IBM437 converter";
  for (int b = 0x80; b <= 0xFF; ++b) {
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inp, &inLeft, &outp, &outLeft), static_cast<std::size_t>(-1));
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(b))),
              std::string(out, sizeof out - outLeft))
        << b;
  }
  iconv_close(cd);
}

TEST(Cp437, Utf8OfBoxLine) {
  EXPECT_EQ(Cp437ToUtf8("\xDA\xC4\xC2\xBF A\x7F"), "┌─┬┐ A⌂");
  EXPECT_EQ(Cp437ToUtf8(std::string("\x00", 1)), " ");
  EXPECT_EQ(Cp437ToUtf8("\xFF"), "\u00A0");
  EXPECT_EQ(Utf8FromCodePoint(0x1F40E), "\xF0\x9F\x90\x8E");
}

}  // namespace
}  // namespace hoofline
