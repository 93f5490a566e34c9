// The horse history list: move-to-front, choosing, the Down-arrow rule and History.Lst.

#include "viewer/windows/horse_history.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/file_helpers.h"
#include "tests/support/temp_dir.h"

namespace hoofline::testing {
namespace {

// Enter and Esc are passed to KeyPress as character codes, while Down is passed to KeyDown as a
// key code.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kDown = 40;

const std::string kEmpty = HorseHistory::kEmptySlot;

// Binary mode keeps CR and LF as given. The stream is a temporary, so it is closed by the end of
// the statement and a load on the next line sees all the bytes.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Rows(const HorseHistory& h) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(h.RowCount()));
  for (int i = 0; i < h.RowCount(); ++i) rows.push_back(h.Row(i));
  return rows;
}

// A history whose rows 0..n-1 hold N0, N1, ...
HorseHistory Filled(int n) {
  HorseHistory h;
  // Each recorded name goes to row 0 and pushes the others down, so the names are recorded from
  // last to first. For n = 3 the calls are N2, N1, N0, which leaves N0 in row 0 and N2 in row 2.
  for (int i = n - 1; i >= 0; --i) h.RecordHistoryName("N" + std::to_string(i));
  return h;
}

TEST(HorseHistory, StartsAsThirtyEmptySlots) {
  const HorseHistory h;
  EXPECT_EQ(kEmpty.size(), 20u);
  EXPECT_EQ(Rows(h), std::vector<std::string>(30, kEmpty));
  EXPECT_TRUE(HorseHistory::IsEmptySlot(kEmpty));
  // A leading @ is enough to make a slot empty, and so is having no text at all; an @ further on
  // is part of a name.
  EXPECT_TRUE(HorseHistory::IsEmptySlot("@X"));
  EXPECT_TRUE(HorseHistory::IsEmptySlot(""));
  EXPECT_FALSE(HorseHistory::IsEmptySlot("X@"));
}

TEST(HorseHistory, ShowingABAKeepsOneCopyOfA) {
  HorseHistory h;
  h.RecordHistoryName("A");
  h.RecordHistoryName("B");
  // A is in row 1 at this point. It is taken out there and put in row 0, so B moves down one row
  // and no second copy appears.
  h.RecordHistoryName("A");
  std::vector<std::string> expected(30, kEmpty);
  expected[0] = "A";
  expected[1] = "B";
  EXPECT_EQ(Rows(h), expected);
}

TEST(HorseHistory, AThirtyFirstNameDropsRowTwentyNine) {
  HorseHistory h = Filled(30);
  EXPECT_EQ(h.Row(29), "N29");
  // All thirty rows are taken, so each name moves down one: N28 goes from row 28 to row 29 and N29
  // falls off the end.
  h.RecordHistoryName("NEW");
  EXPECT_EQ(h.Row(0), "NEW");
  EXPECT_EQ(h.Row(1), "N0");
  EXPECT_EQ(h.Row(29), "N28");
  for (int i = 0; i < 30; ++i) EXPECT_NE(h.Row(i), "N29");
}

TEST(HorseHistory, NameInRowZeroChangesNothingNotEvenTheSelection) {
  HorseHistory h = Filled(5);
  // A row other than 0 is selected so that a reset of the selection would show.
  h.Select(3);
  const auto before = Rows(h);
  h.RecordHistoryName("N0");
  EXPECT_EQ(Rows(h), before);
  EXPECT_EQ(h.Selected(), 3);
}

TEST(HorseHistory, ComparisonIsExactAndNamesAreCutToThirtyOne) {
  HorseHistory h;
  h.RecordHistoryName("Alpha");
  h.RecordHistoryName("ALPHA");
  EXPECT_EQ(h.Row(0), "ALPHA");
  EXPECT_EQ(h.Row(1), "Alpha");
  // The cut is made when the name is recorded, so 40 characters come back from the row as 31.
  h.RecordHistoryName(std::string(40, 'X'));
  EXPECT_EQ(h.Row(0), std::string(31, 'X'));
}

TEST(HorseHistory, ChoosingRowFiveMovesItToTheTop) {
  HorseHistory h = Filled(10);
  h.Select(5);
  // Enter takes N5 out of row 5 and puts it in row 0. N0 to N4 each move down one to rows 1 to 5,
  // while N6 to N9 lie below the gap and stay where they were.
  EXPECT_EQ(h.KeyPress(kEnter), 1);
  EXPECT_EQ(h.Row(0), "N5");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(h.Row(i), "N" + std::to_string(i - 1));
  for (int i = 6; i <= 9; ++i) EXPECT_EQ(h.Row(i), "N" + std::to_string(i));
  EXPECT_EQ(h.Row(10), kEmpty);
  EXPECT_EQ(h.Selected(), 0);
}

TEST(HorseHistory, MousePressChoosesTheRowUnderThePointer) {
  HorseHistory h = Filled(4);
  EXPECT_EQ(h.MouseDown(2), 1);
  EXPECT_EQ(h.Row(0), "N2");
  EXPECT_EQ(h.Row(2), "N1");
}

TEST(HorseHistory, EnterOnAnEmptySlotKeepsTheWindowOpen) {
  HorseHistory h = Filled(3);
  // Three names fill rows 0 to 2, so row 3 is the first empty slot.
  h.Select(3);
  const auto before = Rows(h);
  EXPECT_EQ(h.KeyPress(kEnter), HorseHistory::kStayOpen);
  EXPECT_EQ(h.MouseDown(7), HorseHistory::kStayOpen);
  EXPECT_EQ(Rows(h), before);
  EXPECT_EQ(h.KeyPress(kEscape), 2);
  EXPECT_EQ(h.KeyPress('x'), HorseHistory::kStayOpen);
}

TEST(HorseHistory, DownDoesNotStepOntoAnEmptySlotExceptFromRowZero) {
  // The first filled rows hold names and the rest are empty slots; from is the selection before
  // Down and to the one after it.
  struct Case {
    int filled, from, to;
  };
  const Case cases[] = {
      {3, 2, 2},     // last name: stays
      {3, 1, 2},     // a name below: moves
      {1, 0, 1},     // from row 0 it still moves onto the empty row 1
      {3, 5, 5},     // within the empty slots the rule holds the selection
      {30, 28, 29},  // full list
      {30, 29, 29},  // last row
  };
  for (const Case& c : cases) {
    HorseHistory h = Filled(c.filled);
    h.Select(c.from);
    // The key counts as handled even when the selection is held back, so the result is true in
    // each case.
    EXPECT_TRUE(h.KeyDown(kDown));
    EXPECT_EQ(h.Selected(), c.to) << c.filled << " filled, from " << c.from;
  }
}

TEST(HorseHistory, ListMovementKeys) {
  HorseHistory h = Filled(30);
  h.Select(10);
  EXPECT_TRUE(h.KeyDown(38));  // Up
  EXPECT_EQ(h.Selected(), 9);
  EXPECT_TRUE(h.KeyDown(35));  // End
  EXPECT_EQ(h.Selected(), 29);
  EXPECT_TRUE(h.KeyDown(36));  // Home
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_TRUE(h.KeyDown(38));
  EXPECT_EQ(h.Selected(), 0);
  // A key that is not a movement key is reported as not handled.
  EXPECT_FALSE(h.KeyDown(65));
}

class HistoryFile : public ::testing::Test {
 protected:
  fixture::TempDir dir;
  // The initializer uses dir, so dir has to be declared before path: members are built in the
  // order of their declaration.
  std::string path = dir.File("History.Lst");
};

TEST_F(HistoryFile, MissingFileChangesNothing) {
  HorseHistory h = Filled(2);
  h.LoadHistoryFile(path);
  EXPECT_EQ(Rows(h), Rows(Filled(2)));
}

TEST_F(HistoryFile, ThreeLinesFillRowsZeroToTwoAndSavingWritesThirty) {
  WriteAll(path, "ALPHA\r\nBRAVO\r\nCHARLIE\r\n");
  HorseHistory h;
  h.LoadHistoryFile(path);
  EXPECT_EQ(h.Row(0), "ALPHA");
  EXPECT_EQ(h.Row(1), "BRAVO");
  EXPECT_EQ(h.Row(2), "CHARLIE");
  for (int i = 3; i < 30; ++i) EXPECT_EQ(h.Row(i), kEmpty);

  // Only three lines were loaded, but saving writes each of the thirty rows, so the file grows to
  // thirty lines with the empty slots spelled out.
  h.SaveHistoryFile(path);
  std::string expected = "ALPHA\r\nBRAVO\r\nCHARLIE\r\n";
  for (int i = 3; i < 30; ++i) expected += kEmpty + "\r\n";
  EXPECT_EQ(test::ReadWholeFile(path), expected);
  // Nothing but the file is left in the folder.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(HistoryFile, LoadingKeepsRowsBeyondTheFileAndSavedFilesRoundTrip) {
  HorseHistory first = Filled(30);
  first.SaveHistoryFile(path);
  HorseHistory second;
  second.LoadHistoryFile(path);
  EXPECT_EQ(Rows(second), Rows(first));
}

TEST_F(HistoryFile, LineEndsLengthsAndOddBytes) {
  struct Case {
    std::string file;
    std::vector<std::string> rows;  // the rows loaded from the top
  };
  // A line far beyond the 31 characters of a row: the excess is thrown away up to the line end,
  // and NEXT still lands in row 1 instead of a row being filled with leftovers.
  const std::string longLine(100000, 'L');
  // The length is given because the text holds a zero byte; without it the string would stop after
  // the A.
  const std::string binary("A\0B\xFF\x7F", 5);
  const Case cases[] = {
      {"ALPHA\nBRAVO\n", {"ALPHA", "BRAVO"}},  // LF-only lines
      {"ALPHA\r\nBRAVO", {"ALPHA", "BRAVO"}},  // last line without its end
      {"ALPHA\r", {"ALPHA"}},                  // a cut-off CR LF at the end
      {"A\rB\r\nC\r\n", {"A\rB", "C"}},        // a CR inside a line stays
      {longLine + "\r\nNEXT\r\n", {std::string(31, 'L'), "NEXT"}},
      {std::string(31, 'X') + "\r\n", {std::string(31, 'X')}},  // 31 and the CR LF
      {binary + "\r\nZ\n", {binary, "Z"}},
      {"\r\nB\r\n", {"", "B"}},  // an empty line: an empty row
      {"", {}},
  };
  for (const Case& c : cases) {
    WriteAll(path, c.file);
    HorseHistory h;
    h.LoadHistoryFile(path);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(h.Row(static_cast<int>(i)), c.rows[i]) << "line " << i;
    // The row after the last expected one must still be an empty slot, so a final line end does
    // not count as one more line. For the empty file the loop above does not run and this checks
    // row 0.
    EXPECT_EQ(h.Row(static_cast<int>(c.rows.size())), kEmpty);
  }
}

TEST_F(HistoryFile, OnlyTheFirstThirtyLinesAreRead) {
  std::string file;
  for (int i = 0; i < 40; ++i) file += "H" + std::to_string(i) + "\r\n";
  WriteAll(path, file);
  HorseHistory h;
  h.LoadHistoryFile(path);
  EXPECT_EQ(h.Row(0), "H0");
  EXPECT_EQ(h.Row(29), "H29");
}

TEST_F(HistoryFile, AnEmptyRowCannotBeChosen) {
  WriteAll(path, "\r\nBRAVO\r\n");
  HorseHistory h;
  h.LoadHistoryFile(path);
  // The blank first line was loaded as a row with no text, which counts as an empty slot, so Enter
  // is refused there although a name follows in row 1.
  h.Select(0);
  EXPECT_EQ(h.KeyPress(kEnter), HorseHistory::kStayOpen);
  EXPECT_EQ(h.Row(1), "BRAVO");
}

TEST_F(HistoryFile, UnreadableFileRaises) {
  std::filesystem::create_directory(path);  // a folder where the file should be
  HorseHistory h;
  EXPECT_THROW(h.LoadHistoryFile(path), HistoryFileError);
  // The failed load leaves the rows as they were before the call.
  EXPECT_EQ(h.Row(0), kEmpty);
}

TEST_F(HistoryFile, SaveIntoAMissingFolderRaises) {
  const HorseHistory h = Filled(2);
  EXPECT_THROW(h.SaveHistoryFile(dir.File("gone/History.Lst")), HistoryFileError);
}

// A write that fails half way (the file size limit stands in for a full disk) leaves the old
// file whole and no temporary file behind.
TEST_F(HistoryFile, FailedSaveKeepsTheOldFile) {
  const std::string old = "OLD ONE\r\nOLD TWO\r\n";
  WriteAll(path, old);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // The thirty rows need 140 bytes: ten lines of 4 bytes for N0 to N9 and twenty of 5 bytes for
  // N10 to N29, CR LF included. At 64 the write is cut off part way. Only the soft limit is
  // lowered, so it can be raised again afterwards.
  small.rlim_cur = 64;
  // By default this signal ends the process when a write passes the limit. Once it is ignored, the
  // write returns an error instead, which the save can turn into its exception.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const HorseHistory h = Filled(30);
  bool raised = false;
  try {
    h.SaveHistoryFile(path);
  } catch (const HistoryFileError&) {
    raised = true;
  }
  // The limit and the signal action belong to the whole process, so both are put back before the
  // checks and before other tests write files.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_TRUE(raised);
  EXPECT_EQ(test::ReadWholeFile(path), old);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace hoofline::testing
