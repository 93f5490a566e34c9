/*
 * Table-driven checks of the helpers that cut, trim and lower-case fixed-width text, with most
 * rows aimed at the edges: empty input, ranges past the end and bytes next to the ones being
 * changed.
 */
#include "common/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace hoofline {
namespace {

// Columns count from 1 and both ends are included, so 3..5 of "12345678" is "345". A range running
// past the end is cut short, and one starting at 0 or ending before it starts gives nothing.
TEST(FixedText, ColumnsGiveWhatALineHoldsOfThem) {
  const struct {
    const char* line;
    std::size_t first;
    std::size_t last;
    const char* columns;
  } cases[] = {
      {"12345678", 3, 5, "345"},
      {"12345678", 1, 1, "1"},
      {"12345678", 6, 12, "678"},
      {"12345678", 8, 8, "8"},
      {"12345678", 9, 12, ""},
      {"12345678", 10, 12, ""},
      {"", 1, 3, ""},
      {"12345678", 0, 3, ""},
      {"12345678", 5, 4, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Columns(c.line, c.first, c.last), c.columns)
        << c.line << " " << c.first << ".." << c.last;
  }
}

TEST(FixedText, TrimmingTakesOnlyItsBlanksAndOnlyAtTheEnds) {
  // `BlankTrimmed` also takes tabs and line ends, whereas the other two take spaces alone: " \t "
  // becomes "\t", "" and " \t".
  const struct {
    const char* text;
    const char* trimmed;
    const char* blankTrimmed;
    const char* rightTrimmed;
  } cases[] = {
      {"  ALPHA ONE  ", "ALPHA ONE", "ALPHA ONE", "  ALPHA ONE"},
      {"ALPHA", "ALPHA", "ALPHA", "ALPHA"},
      {"", "", "", ""},
      {"    ", "", "", ""},
      {"\t key = value \r\n", "\t key = value \r\n", "key = value", "\t key = value \r\n"},
      {" \t ", "\t", "", " \t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trimmed(c.text), c.trimmed) << '[' << c.text << ']';
    EXPECT_EQ(BlankTrimmed(c.text), c.blankTrimmed) << '[' << c.text << ']';
    EXPECT_EQ(RightTrimmed(c.text), c.rightTrimmed) << '[' << c.text << ']';
  }
}

TEST(FixedText, AsciiLoweringKeepsEveryOtherByte) {
  // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII, so they catch a range that is one too
  // wide.
  EXPECT_EQ(AsciiLowered("Layout=WIDE [WebLinks] @Z["), "layout=wide [weblinks] @z[");
  // CP437 capitals with accents (0x8E, 0x90) are not ASCII and stay as they are.
  EXPECT_EQ(AsciiLowered("\x8E\x90Z"), "\x8E\x90z");
}

}  // namespace
}  // namespace hoofline
