// The printed page: PageFit, the line pitch and the layout of rows under the title.

#include "viewer/shell/hard_copy.h"

#include <gtest/gtest.h>

#include "tests/shell/recording_printer.h"
#include "viewer/reports/screen_lines.h"

namespace hoofline::testing {
namespace {

TEST(PageFit, Cases) {
  struct Case {
    std::uint16_t a, b, n, expected;
  };
  const Case cases[] = {
      {48, 48, 60, 48},                      // the shortest is long enough
      {64, 64, 60, 64},  {32, 64, 60, 60},   // the longest holds them: n rounded up to 4
      {32, 64, 57, 60},  {10, 100, 60, 60},  // bounds brought into 32..64
      {40, 40, 60, 40},                      // two pages: half of 60 is 32, raised to 40
      {33, 47, 60, 32},   // bounds rounded down to 32 and 44: half of 60 gives 32
      {50, 62, 61, 48},   // 48..60: half of 64 is 32, raised to 48
      {64, 32, 60, 32},   // longest below shortest: shortest follows it
      {32, 32, 100, 32},  // more than two pages' worth
      {32, 64, 10, 32},  {0, 0, 0, 32},     {65535, 65535, 65535, 64},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageFit(c.a, c.b, c.n), c.expected) << c.a << " " << c.b << " " << c.n;
}

TEST(LinePitch, IsTheExactTruncation) {
  EXPECT_EQ(LinePitch(6600, 64), 90);
  EXPECT_EQ(LinePitch(6600, 60), 97);
  EXPECT_EQ(LinePitch(1088, 60), 16);  // 1088 x 15 / 1020 = 16 exactly
  EXPECT_EQ(LinePitch(0, 60), 0);
}

ScreenLines NumberedScreen() {
  ScreenLines screen;
  for (int n = 1; n <= 60; ++n) screen.SetRow(n, "row " + std::to_string(n));
  return screen;
}

TEST(HardCopy, PageHeight6600WithSixtyFourRowsAPage) {
  RecordingPrinter printer(6600);
  ASSERT_TRUE(HardCopy(NumberedScreen(), "SAMPLE HORSE", printer, 64, 64));
  ASSERT_EQ(printer.texts.size(), 61u);  // the title and 60 rows, one page
  EXPECT_EQ(printer.documents, std::vector<std::string>{"SAMPLE HORSE"});
  const auto& title = printer.texts[0];
  EXPECT_EQ(title.text, "SAMPLE HORSE");
  EXPECT_EQ(title.x, 525);
  EXPECT_EQ(title.y, 75);
  EXPECT_EQ(title.font, "Courier New 24 bold");
  // P = 90, Q = 22: the first row at 11 + 325, then every 90 dots.
  EXPECT_EQ(printer.texts[1].text, "row 1");
  EXPECT_EQ(printer.texts[1].y, 336);
  EXPECT_EQ(printer.texts[1].x, 0);
  EXPECT_EQ(printer.texts[1].font, "Courier New 12 bold");
  EXPECT_EQ(printer.texts[2].y, 426);
  EXPECT_EQ(printer.texts[60].text, "row 60");
  EXPECT_EQ(printer.texts[60].y, 5646);
  EXPECT_EQ(printer.page, 1);
  EXPECT_EQ(printer.ended, 1);
}

TEST(HardCopy, ShorterPagesRepeatTheTitleOnTheSecondPage) {
  RecordingPrinter printer(6600);
  ASSERT_TRUE(HardCopy(NumberedScreen(), "TITLE", printer, 48, 48));
  ASSERT_EQ(printer.texts.size(), 62u);
  const int pitch = LinePitch(6600, 48);
  EXPECT_EQ(printer.texts[48].text, "row 48");
  EXPECT_EQ(printer.texts[48].page, 1);
  EXPECT_EQ(printer.texts[49].text, "TITLE");
  EXPECT_EQ(printer.texts[49].page, 2);
  EXPECT_EQ(printer.texts[49].y, 75);
  EXPECT_EQ(printer.texts[50].text, "row 49");
  EXPECT_EQ(printer.texts[50].y, pitch / 4 / 2 + 325);
  EXPECT_EQ(printer.texts[50].font, "Courier New 12 bold");
  EXPECT_EQ(printer.texts[61].text, "row 60");
  EXPECT_EQ(printer.texts[61].y, pitch / 4 / 2 + 325 + 11 * pitch);
}

TEST(HardCopy, TheViewersBoundsPutAllSixtyRowsOnOnePage) {
  RecordingPrinter printer(6600);
  ASSERT_TRUE(HardCopy(NumberedScreen(), "", printer));
  EXPECT_EQ(printer.page, 1);
  EXPECT_EQ(printer.texts.back().y, 97 / 4 / 2 + 325 + 59 * 97);
}

TEST(HardCopy, CodesAbove127PrintAsHyphensAndEmptyRowsAsEmptyLines) {
  ScreenLines screen;
  screen.SetRow(1, "\xC9\xCD\xBB x\x7F\x80");
  RecordingPrinter printer;
  HardCopy(screen, "T\xC4", printer);
  EXPECT_EQ(printer.texts[1].text, "--- x\x7F-");
  EXPECT_EQ(printer.texts[2].text, "");
  EXPECT_EQ(printer.texts[0].text, "T\xC4");  // the title is printed as it stands
}

TEST(HardCopy, ADocumentThatCannotBeginPrintsNothing) {
  RecordingPrinter printer;
  printer.startOk = false;
  EXPECT_FALSE(HardCopy(NumberedScreen(), "T", printer));
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_EQ(printer.ended, 0);
}

}  // namespace
}  // namespace hoofline::testing
