#include "viewer/shell/glass_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hoofline {
namespace {

TEST(GlassLines, LinesReadBackExactlyAsAdded) {
  // Blank runs of every packed size, a literal byte 0 next to blanks, box characters, empty
  // and very long lines.
  const std::vector<std::string> added = {
      "",
      " ",
      "  ",
      "   ",
      std::string(80, ' '),
      std::string(255, ' '),
      std::string(256, ' '),
      std::string(600, ' ') + "x",
      std::string("a\0b", 3),
      std::string("\0", 1),
      std::string("  \0   \0\0", 8),
      "   28 05Jan24- 5Aqu fast  6.0   1+ 2.1 \xB3        | 23         \xB3jockey one      C25",
      std::string(70000, 'z'),
  };
  GlassLines lines;
  for (const std::string& line : added) lines.push_back(line);
  ASSERT_EQ(lines.size(), added.size());
  for (std::size_t i = 0; i < added.size(); ++i) EXPECT_EQ(lines[i], added[i]) << i;
  std::size_t i = 0;
  for (const std::string& line : lines) EXPECT_EQ(line, added[i++]);
  EXPECT_EQ(i, added.size());
}

TEST(GlassLines, CopiesCompareEqualAndClearGivesTheStorageBack) {
  GlassLines lines;
  for (int n = 0; n < 5000; ++n) lines.push_back(std::string(80, ' ') + std::to_string(n));
  const GlassLines copy = lines;
  EXPECT_EQ(copy, lines);
  EXPECT_EQ(copy[4999], std::string(80, ' ') + "4999");  // across block boundaries
  GlassLines other = lines;
  other.push_back("one more");
  EXPECT_FALSE(other == lines);
  lines.clear();
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(lines.StoredBytes(), 0u);
  lines.push_back("again");
  EXPECT_EQ(lines[0], "again");
}

TEST(GlassLines, ReplacedLinesOfTheSameOrAnotherPackedLength) {
  GlassLines lines;
  for (int n = 0; n < 3000; ++n) lines.push_back("line " + std::to_string(n) + "     end");
  lines.Replace(0, "LINE 0     END");               // the same packed length: in place
  lines.Replace(1500, std::string(90, ' ') + "x");  // another length: laid down again
  lines.Replace(2999, "");
  EXPECT_EQ(lines.size(), 3000u);
  EXPECT_EQ(lines[0], "LINE 0     END");
  EXPECT_EQ(lines[1], "line 1     end");
  EXPECT_EQ(lines[1500], std::string(90, ' ') + "x");
  EXPECT_EQ(lines[1501], "line 1501     end");
  EXPECT_EQ(lines[2999], "");
}

TEST(GlassLines, ResizeDropsTheLastLinesOrAddsEmptyOnes) {
  GlassLines lines;
  for (int n = 0; n < 3000; ++n) lines.push_back(std::string(40, '#') + std::to_string(n));
  const std::size_t stored = lines.StoredBytes();
  lines.resize(24);
  EXPECT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[23], std::string(40, '#') + "23");
  EXPECT_LT(lines.StoredBytes(), stored);  // the blocks past the kept lines are given back
  lines.push_back("after");                // written where the dropped lines were
  EXPECT_EQ(lines[24], "after");
  lines.resize(27);
  EXPECT_EQ(lines[26], "");
  lines.resize(0);
  EXPECT_TRUE(lines.empty());
}

TEST(GlassLines, AHorseScreenTakesLittleRoom) {
  // Rows of a horse screen: blank rows, the box lines and start lines; 24 rows a report.
  const std::string blank(80, ' ');
  const std::string start =
      "   28 05Jan24- 5Aqu fast  6.0   1+ 2.1 \xB3        | 23         \xB3jockey one      C25";
  GlassLines lines;
  for (int report = 0; report < 1000; ++report) {
    for (int row = 0; row < 24; ++row) lines.push_back(row >= 3 && row < 11 ? start : blank);
  }
  // 24,000 lines: four bytes of index each and at most about 60 bytes for a start line.
  EXPECT_LT(lines.StoredBytes(), std::size_t{1024} * 1024);
}

}  // namespace
}  // namespace hoofline
