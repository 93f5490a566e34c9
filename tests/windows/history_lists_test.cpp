// Named history lists: SAVE, LOAD and CLEAR of the history window, with scripted answers.

#include "viewer/windows/history_lists.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/file_helpers.h"
#include "tests/support/temp_dir.h"
#include "viewer/windows/horse_history.h"

namespace hoofline::testing {
namespace {

const std::string kEmpty = HorseHistory::kEmptySlot;

// Answers the prompts and questions from a script and records what was asked.
class ScriptedQuestions : public HistoryQuestions {
 public:
  // Each prompt takes one entry from the front, and std::nullopt stands for a cancelled prompt.
  // front() on an empty deque is undefined, so a test must queue a name before each click that
  // asks for one; the same holds for answers.
  std::deque<std::optional<std::string>> names;
  std::deque<bool> answers;
  // These records grow over a whole test, so a count covers the clicks made so far unless the test
  // clears the vector in between.
  std::vector<std::string> captions, questions, told;
  std::vector<std::vector<std::string>> offered;

  std::optional<std::string> AskListName(const std::string& caption, const std::string&,
                                         const std::vector<std::string>& savedNames) override {
    captions.push_back(caption);
    offered.push_back(savedNames);
    // The name is copied out first, because pop_front destroys the element that front() refers to.
    std::optional<std::string> name = names.front();
    names.pop_front();
    return name;
  }
  bool AskYesNo(const std::string& question) override {
    questions.push_back(question);
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Tell(const std::string& message) override { told.push_back(message); }
};

class HistoryListsTest : public ::testing::Test {
 protected:
  // Row 2 is selected on purpose: a later check that Selected() is 0 then shows that the click
  // itself moved the selection, even when it was refused or cancelled.
  void SetUp() override {
    history.SetRow(0, "ALPHA");
    history.SetRow(1, "BRAVO");
    history.SetRow(2, "CHARLIE");
    history.Select(2);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    rows.reserve(HorseHistory::kRows);
    for (int i = 0; i < HorseHistory::kRows; ++i) rows.push_back(history.Row(i));
    return rows;
  }

  fixture::TempDir dir;
  HorseHistory history;
  ScriptedQuestions q;
};

TEST_F(HistoryListsTest, SaveWritesTheThirtyRowsInHistoryLstsFormAndLoadBringsThemBack) {
  q.names = {std::string("  Week 12_a-b  ")};  // the blanks around the name are dropped
  history_lists::SaveClick(history, dir.Path(), q);
  EXPECT_TRUE(q.told.empty());
  EXPECT_TRUE(q.questions.empty());
  EXPECT_EQ(history.Selected(), 0);
  // Three names and 27 empty slots make up the thirty lines, each ended by CR LF, so unused rows
  // are written out too.
  std::string expected = "ALPHA\r\nBRAVO\r\nCHARLIE\r\n";
  for (int i = 3; i < 30; ++i) expected += kEmpty + "\r\n";
  EXPECT_EQ(test::ReadWholeFile(dir.File("Week 12_a-b.Lst")), expected);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

  HorseHistory other;
  // The loaded list has an empty slot in row 5, so this name must vanish; if it stayed, the load
  // would have merged the rows instead of replacing them.
  other.SetRow(5, "ZULU");
  q.names = {std::string("week 12_A-B")};  // any case finds it
  history_lists::LoadClick(other, dir.Path(), q);
  EXPECT_TRUE(q.told.empty());
  // Both clicks used the same script object, so the captions of SAVE and LOAD stand here in the
  // order of the clicks.
  EXPECT_EQ(q.captions, (std::vector<std::string>{"SAVE name: ", "LOAD name"}));
  EXPECT_EQ(q.offered.back(), std::vector<std::string>{"Week 12_a-b"});
  for (int i = 0; i < 30; ++i) EXPECT_EQ(other.Row(i), history.Row(i)) << i;
  EXPECT_EQ(other.Selected(), 0);
}

TEST_F(HistoryListsTest, LoadOfAShortListLeavesEmptySlotsAndAnUnknownNameChangesNothing) {
  std::ofstream(dir.File("Short.Lst"), std::ios::binary) << "DELTA\r\nECHO";
  q.names = {std::string("Short")};
  history_lists::LoadClick(history, dir.Path(), q);
  EXPECT_EQ(history.Row(0), "DELTA");
  EXPECT_EQ(history.Row(1), "ECHO");
  // Row 2 held a name from SetUp, so this loop also shows that a short list wipes the rows it has
  // no line for.
  for (int i = 2; i < 30; ++i) EXPECT_EQ(history.Row(i), kEmpty) << i;

  const std::vector<std::string> before = Rows();
  // The first name is well formed but has no file, the second is the one kept for the history
  // itself, the third holds a path separator and the last is empty. Each is answered by one
  // message, which gives the four counted below.
  for (const char* name : {"Nothing", "History", "bad/name", ""}) {
    q.names = {name};
    history_lists::LoadClick(history, dir.Path(), q);
    EXPECT_EQ(Rows(), before) << name;
  }
  ASSERT_EQ(q.told.size(), 4u);
  EXPECT_EQ(q.told[0], "There is no saved list named \"Nothing\".");
}

TEST_F(HistoryListsTest, BadNamesAreToldTheRuleAndNothingIsWritten) {
  const std::string tooLong(32, 'A');
  // The cases are: nothing left once blanks are dropped, the reserved name in two spellings, path
  // separators, a dot, a control character, a byte outside ASCII, and 32 characters, one over the
  // limit.
  for (const std::string& name :
       {std::string(""), std::string("   "), std::string("history"), std::string("HISTORY"),
        std::string("a/b"), std::string("../up"), std::string("dot.name"), std::string("tab\tx"),
        std::string("caf\x82"), tooLong}) {
    q.names = {name};
    // Without this the count would include the messages for the earlier names.
    q.told.clear();
    history_lists::SaveClick(history, dir.Path(), q);
    ASSERT_EQ(q.told.size(), 1u) << name;
    EXPECT_EQ(q.told[0], history_lists::kNameRule);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  // 31 characters are allowed.
  EXPECT_TRUE(history_lists::IsListName(std::string(31, 'A')));
  EXPECT_TRUE(history_lists::IsListName("a - b_9"));
}

TEST_F(HistoryListsTest, AnExistingListIsReplacedOnlyAfterYes) {
  std::ofstream(dir.File("Mine.Lst"), std::ios::binary) << "OLD\r\n";
  // Both spellings differ from, or equal, the file's only by case, and the question quotes the
  // name as the file has it.
  q.names = {std::string("mine"), std::string("Mine")};
  q.answers = {false, true};
  history_lists::SaveClick(history, dir.Path(), q);
  EXPECT_EQ(test::ReadWholeFile(dir.File("Mine.Lst")), "OLD\r\n");
  history_lists::SaveClick(history, dir.Path(), q);
  EXPECT_EQ(q.questions, (std::vector<std::string>(2, "Replace the saved list \"Mine\"?")));
  // Seven characters cover the first row and its line end: five letters plus CR LF.
  EXPECT_EQ(test::ReadWholeFile(dir.File("Mine.Lst")).substr(0, 7), "ALPHA\r\n");
  // One list, not a second one differing in case.
  EXPECT_EQ(history_lists::SavedListNames(dir.Path()), std::vector<std::string>{"Mine"});
}

TEST_F(HistoryListsTest, ClearEmptiesEveryRowOnlyAfterYes) {
  q.answers = {false, true};
  history_lists::ClearClick(history, q);
  EXPECT_EQ(history.Row(0), "ALPHA");
  // Answering no keeps the rows, yet the selection still goes from row 2 to row 0.
  EXPECT_EQ(history.Selected(), 0);
  history_lists::ClearClick(history, q);
  EXPECT_EQ(Rows(), std::vector<std::string>(30, kEmpty));
  EXPECT_EQ(q.questions.size(), 2u);
}

TEST_F(HistoryListsTest, SavedNamesLeaveOutHistoryLstOtherFilesAndFolders) {
  // Only b and A qualify: the others are the history's own file, another extension, a dot inside
  // the name and an empty name. The folder made next has a fitting name but is not a file.
  for (const char* file : {"History.Lst", "b.Lst", "A.Lst", "notes.txt", "bad.name.Lst", ".Lst"})
    std::ofstream(dir.File(file)) << "X\r\n";
  std::filesystem::create_directory(dir.File("Folder.Lst"));
  // b was created before A, so the result does not follow the order of creation.
  EXPECT_EQ(history_lists::SavedListNames(dir.Path()), (std::vector<std::string>{"A", "b"}));
  EXPECT_TRUE(history_lists::SavedListNames(dir.File("missing")).empty());
}

TEST_F(HistoryListsTest, ACancelledPromptDoesNothing) {
  // One entry for each of the two clicks below, as a cancelled prompt uses up its entry too.
  q.names = {std::nullopt, std::nullopt};
  history_lists::SaveClick(history, dir.Path(), q);
  history_lists::LoadClick(history, dir.Path(), q);
  EXPECT_TRUE(q.told.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  EXPECT_EQ(history.Row(2), "CHARLIE");
  EXPECT_EQ(history.Selected(), 0);
}

}  // namespace
}  // namespace hoofline::testing
