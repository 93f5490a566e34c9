/*
 * Checks the grid of text rows the reports draw on, together with its write position, ScreenRow
 * and ScreenColumn. SetRow decides how long a row is, while WriteLine and WriteAt overwrite
 * characters within that length. BlankScreen therefore has to come before drawing, as it gives
 * rows 1 to 25 their 80 blanks. WriteLine moves the position on, and WriteAt leaves it alone.
 */
#include "viewer/reports/screen_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace hoofline {
namespace {

TEST(ScreenLines, StartsEmpty) {
  ScreenLines s;
  for (int n = 0; n < ScreenLines::kRows; ++n) EXPECT_EQ(s.row(n), "");
  EXPECT_EQ(s.ScreenRow, 0);
  EXPECT_EQ(s.ScreenColumn, 0);
}

TEST(ScreenLines, BlankScreenGivesRowsOneToTwentyFiveEightyBlanks) {
  ScreenLines s;
  s.SetRow(0, "row zero");
  s.SetRow(26, "row twenty-six");
  s.BlankScreen();
  EXPECT_EQ(s.row(0), "row zero");
  for (int n = 1; n <= 25; ++n) EXPECT_EQ(s.row(n), std::string(80, ' ')) << n;
  EXPECT_EQ(s.row(26), "row twenty-six");
  EXPECT_EQ(s.ScreenRow, 1);
  EXPECT_EQ(s.ScreenColumn, 1);
}

TEST(ScreenLines, ClearScreenEmptiesEveryRow) {
  ScreenLines s;
  s.BlankScreen();
  s.SetRow(63, "last");
  s.ClearScreen();
  for (int n = 0; n < ScreenLines::kRows; ++n) EXPECT_EQ(s.RowLength(n), 0u) << n;
  EXPECT_EQ(s.ScreenRow, 0);
  EXPECT_EQ(s.ScreenColumn, 0);
}

TEST(ScreenLines, WriteLineCopiesOverAndMovesToNextRow) {
  ScreenLines s;
  s.BlankScreen();
  s.ScreenColumn = 5;
  s.WriteLine("abc");
  EXPECT_EQ(s.row(1), "    abc" + std::string(73, ' '));
  EXPECT_EQ(s.ScreenRow, 2);
  EXPECT_EQ(s.ScreenColumn, 1);
  s.WriteLine("");
  EXPECT_EQ(s.row(2), std::string(80, ' '));
  EXPECT_EQ(s.ScreenRow, 3);
}

// ClearScreen leaves row 26 with no length and BlankScreen stops at row 25, so there is nothing
// here to overwrite. The write position advances all the same.
TEST(ScreenLines, TextWrittenIntoAnEmptyRowStaysInvisible) {
  ScreenLines s;
  s.ClearScreen();
  s.BlankScreen();
  s.ScreenRow = 26;
  s.WriteLine("hidden");
  EXPECT_EQ(s.row(26), "");
  EXPECT_EQ(s.ScreenRow, 27);
  s.WriteAt(30, 1, "also hidden");
  EXPECT_EQ(s.row(30), "");
}

TEST(ScreenLines, WriteAtPastColumnEightyDoesNotGrowTheRow) {
  ScreenLines s;
  s.BlankScreen();
  s.ScreenRow = 7;
  s.WriteAt(3, 76, "123456789");
  EXPECT_EQ(s.row(3), std::string(75, ' ') + "12345");
  EXPECT_EQ(s.ScreenRow, 7);  // the write position stays
}

TEST(ScreenLines, WritesAreBoundToTheRowsStorage) {
  ScreenLines s;
  s.SetRow(4, std::string(127, '.'));
  s.WriteAt(4, 120, std::string(50, 'z'));  // cut at column 127
  s.WriteAt(4, -3, "abcdef");               // columns below 1 are dropped
  s.WriteAt(64, 1, "no such row");          // rows outside 0..63 are ignored
  s.WriteAt(-1, 1, "no such row");
  // The z's fill columns 120 to 127, eight of them. From column -3, a to d fall in columns -3 to
  // 0, so e and f land in columns 1 and 2.
  EXPECT_EQ(s.row(4), "ef" + std::string(117, '.') + std::string(8, 'z'));
  s.ScreenRow = 64;
  s.ScreenColumn = 1;
  s.WriteLine("past the last row");
  // The row counter moves on even when the line itself had no row to go to.
  EXPECT_EQ(s.ScreenRow, 65);
  s.SetRow(5, std::string(200, 'q'));
  EXPECT_EQ(s.RowLength(5), 127u);
}

TEST(ScreenLines, ColumnZeroAfterClearScreenDropsTheFirstCharacter) {
  ScreenLines s;
  s.SetRow(0, std::string(10, '-'));
  s.ClearScreen();
  s.SetRow(0, std::string(10, '-'));
  s.WriteLine("abc");  // row 0, column 0: 'a' would fall before column 1
  EXPECT_EQ(s.row(0), "bc--------");
}

}  // namespace
}  // namespace hoofline
