/*
 * Pins down the small text and number helpers that report rows are built from, mostly as tables of
 * input and exact expected text. The formatters are checked on their own first: times, figures,
 * margins, names, classes, distances and plain numbers. The last tests cover ReportLine and
 * PutText, which place such text at 1-based columns and drop what falls outside the line. Widths
 * matter throughout, since a text one character too long or short would shift the columns after
 * it.
 */
#include "viewer/reports/report_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace hoofline {
namespace {

// The number counts hundredths of a second: 7023 is 70.23 seconds, so 1:10.23. Zero minutes show
// as a blank. The minute takes one character counted up from '0', so ten minutes, at 60000, give
// ':' and not two digits.
TEST(RaceTimeText, Table) {
  const struct {
    std::uint16_t t;
    const char* text;
  } cases[] = {
      {2245, " :22.45"}, {7023, "1:10.23"},  {6000, "1:00.00"},  {523, " :05.23"},   {0, " :00.00"},
      {5999, " :59.99"}, {60000, "::00.00"}, {65535, "::55.35"}, {59999, "9:59.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceTimeText(c.t), c.text) << c.t;
}

// The expected values follow from x + 80 held within 0 to 240. Figure60 is a quarter of that,
// Figure120 is 120 less half of it, and Figure240 is 240 less the whole, with fractions dropped.
// For x = 12 the sum is 92, giving 23, 74 and 148.
TEST(FigureScales, Table) {
  EXPECT_EQ(FigureByte(0), -120);
  EXPECT_EQ(FigureByte(120), 0);
  EXPECT_EQ(FigureByte(240), 120);
  EXPECT_EQ(FigureByte(241), 255);
  EXPECT_EQ(FigureByte(255), 255);

  const struct {
    int x, f60, f120, f240;
  } cases[] = {
      {-80, 0, 120, 240},  {-83, 0, 120, 240}, {-84, 0, 120, 240}, {-200, 0, 120, 240},
      {0, 20, 80, 160},    {12, 23, 74, 148},  {163, 60, 0, 0},    {160, 60, 0, 0},
      {159, 59, 1, 1},     {200, 60, 0, 0},    {-79, 0, 120, 239}, {-76, 1, 118, 236},
      {255 + 4, 60, 0, 0}, {135, 53, 13, 25},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Figure60(c.x), c.f60) << c.x;
    EXPECT_EQ(Figure120(c.x), c.f120) << c.x;
    EXPECT_EQ(Figure240(c.x), c.f240) << c.x;
  }
}

// Margins count quarter lengths, and the digit after the point is the quarters left over, not a
// decimal: 43 is 10 lengths and 3 quarters, so "10.3". Values above 240 show a dash.
TEST(MarginTexts, Table) {
  const struct {
    std::uint8_t margin;
    const char* text;  // MarginText
  } cases[] = {
      {0, " 0.0"}, {9, " 2.1"}, {43, "10.3"}, {240, "60.0"}, {241, "  - "}, {255, "  - "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarginText(c.margin), c.text) << int{c.margin};
    ReportLine line("");
    PutLengths(line, 3, '+', c.margin);
    if (c.margin <= 240) {
      EXPECT_EQ(line.Text().substr(0, 7), std::string("  +") + c.text);
    }
  }
}

TEST(PersonColumn, FirstFourteenCharactersWithLettersLowered) {
  EXPECT_EQ(PersonColumn("SMITH JOHN" + std::string(38, ' ')), "smith john    ");
  EXPECT_EQ(PersonColumn("O'BRIEN-SMYTHE JR"), "o'brien-smythe");
  EXPECT_EQ(PersonColumn(std::string(48, '\x7F')), std::string(14, '\x7F'));  // unknown person
  EXPECT_EQ(PersonColumn("ABC"), "abc");
  ReportLine line("");
  // The X is the fifteenth character, so copying 14 leaves it out, and column 16 of the line must
  // stay blank.
  PutPerson(line, 2, [](char* out) { std::copy_n("MOTT BILL     X", 14, out); });
  EXPECT_EQ(line.Text().substr(0, 16), " mott bill      ");
}

TEST(NumberTexts, Table) {
  EXPECT_EQ(TwoDigitText(7), "07");
  EXPECT_EQ(TwoDigitText(0), "00");
  EXPECT_EQ(TwoDigitText(42), "42");
  EXPECT_EQ(TwoDigitText(60), "60");
  EXPECT_EQ(TwoDigitText(-3), "-3");
  EXPECT_EQ(TwoDigitText(120), "120");
  EXPECT_EQ(ThreeWideText(7), "  7");
  EXPECT_EQ(ThreeWideText(42), " 42");
  EXPECT_EQ(ThreeWideText(118), "118");
  EXPECT_EQ(ThreeWideText(1234), "1234");
  EXPECT_EQ(RightAligned(-5, 3), " -5");
}

std::array<std::uint8_t, 8> ClassBlock(std::uint8_t flags, std::uint16_t value,
                                       std::uint8_t restrictions = 0) {
  // The value is stored low byte first: 400 is 0x0190 and goes in as 0x90, 0x01. The last four
  // bytes are filler that the class text must not depend on.
  return {flags,
          restrictions,
          static_cast<std::uint8_t>(value & 0xFF),
          static_cast<std::uint8_t>(value >> 8),
          0xEE,
          0xEE,
          0xEE,
          0xEE};
}

// Amounts are a quarter of the value, cut to the four columns: 50000 gives 12500, which shows as
// "C125". The top three flag bits supply the digit after A or S, so 8 | 64 gives "A2", but they
// add no digit after H.
TEST(RaceClassText, Table) {
  const struct {
    std::uint8_t flags;
    std::uint16_t value;
    const char* text;
  } cases[] = {
      {1, 160, "M40 "},      {9, 160, "MSW "},      {1 | 32, 0, "MSW "},  {1 | 128, 40, "MSW "},
      {1, 0, "M0  "},        {2, 48, "H12 "},       {3, 48, "M12 "},      {8, 400, "A   "},
      {8 | 64, 0, "A2  "},   {16, 0, "H   "},       {16 | 96, 0, "H   "}, {56, 0, "S1  "},
      {24, 0, "S   "},       {24 | 224, 0, "S7  "}, {0, 64, "C16 "},      {0, 50000, "C125"},
      {0 | 32, 100, "C25 "}, {2, 65535, "H163"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RaceClassText(ClassBlock(c.flags, c.value)), c.text)
        << int(c.flags) << " " << c.value;
  // The restriction flags never show.
  EXPECT_EQ(RaceClassText(ClassBlock(0, 64, 0x1F)), "C16 ");
}

TEST(FurlongText, AsPrintfRoundsIt) {
  EXPECT_EQ(FurlongText(1320), " 6.0");
  EXPECT_EQ(FurlongText(2200), "10.0");
  EXPECT_EQ(FurlongText(1870), " 8.5");
  EXPECT_EQ(FurlongText(1650), " 7.5");
  EXPECT_EQ(FurlongText(1760), " 8.0");
  EXPECT_EQ(FurlongText(1540 + 30), " 7.1");  // 7.136...
  EXPECT_EQ(FurlongText(0), " 0.0");
  EXPECT_EQ(FurlongText(65535), "297.9");
}

// Distances that look like ties depend on the binary value of the quotient: 11 yards is 0.05 and
// 33 yards 0.15, yet printf gives 0.1 for both. The counter is wider than 16 bits because a 16-bit
// one would wrap at 65535 and never end the loop.
TEST(FurlongText, EveryDistanceAsPrintfGivesIt) {
  for (unsigned yards = 0; yards <= 0xFFFF; ++yards) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%4.1f", yards / 220.0);
    ASSERT_EQ(FurlongText(static_cast<std::uint16_t>(yards)), expected) << yards;
  }
}

TEST(DecimalText, RightAlignsAndKeepsLongNumbersWhole) {
  const struct {
    long long n;
    unsigned width;
    const char* text;
  } cases[] = {
      {7, 3, "  7"},
      {-3, 2, "-3"},
      {-3, 3, " -3"},
      {12345, 3, "12345"},
      {0, 0, "0"},
      {0, 2, " 0"},
      {-120, 2, "-120"},
      {5, 25, "                   5"},  // blanks up to 20 columns at most
      {-42, 20, "                 -42"},
      {9223372036854775807LL, 0, "9223372036854775807"},
      {-9223372036854775807LL - 1, 0, "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.n, c.width).String(), c.text) << c.n;
}

// A negative column still counts the characters that fall before the line: "123" at -1 puts 1 and
// 2 in columns -1 and 0, so just the 3 lands, over the 'a'.
TEST(ReportLine, WritesColumnsOfItsTemplateInPlace) {
  ReportLine line(std::string(80, '.'));
  line.Put(1, "ab");
  line.Put(79, "xyz");  // cut at column 80
  line.Put(-1, "123");  // only the part from column 1 lands
  line.Put(40, '|');
  line.Put(81, '!');
  EXPECT_EQ(line.Text().size(), 80u);
  EXPECT_EQ(line.Text().substr(0, 3), "3b.");
  EXPECT_EQ(line.Text().substr(78), "xy");
  EXPECT_EQ(line.At(40), '|');
  EXPECT_EQ(ReportLine("short").Text().substr(0, 7), "short  ");
}

TEST(PutText, OverwritesWithinTheLine) {
  std::string line(10, '.');
  PutText(line, 9, "abc");
  EXPECT_EQ(line, "........ab");
  PutText(line, 0, "xy");
  EXPECT_EQ(line, "y.......ab");
}

}  // namespace
}  // namespace hoofline
