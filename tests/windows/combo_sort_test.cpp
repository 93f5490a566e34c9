#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/combo_list_names.h"
#include "viewer/reports/combinations.h"
#include "viewer/shell/viewer_host.h"
#include "viewer/windows/combo_list.h"

namespace hoofline {
namespace {

using fixture::ShownHorses;

// One item: a 60-character line with the horse name in 5..24, the partner in 27..42 and the
// track code in 55..57; the day goes into ComboRace.
struct Item {
  std::string horse;
  std::string partner = "partner";
  std::string track = "Aqu";
  DayNumber day = 16000;
  std::int32_t number = 0;
};

std::string LineOf(const Item& item) {
  std::string line(60, ' ');
  line.replace(0, 4, " 3^ ");
  line.replace(4, 20, (item.horse + std::string(20, ' ')).substr(0, 20));
  line.replace(26, 16, (item.partner + std::string(16, ' ')).substr(0, 16));
  line.replace(44, 8, "01Jan20-");
  line.replace(52, 2, " 5");
  line.replace(54, 3, item.track);
  line.replace(58, 2, " 1");
  return line;
}

// A list loaded as the command loads it; items numbered 1.. unless they carry a number.
ComboList Loaded(const std::vector<Item>& items, int selected, std::int32_t mark = -1) {
  Combinations built;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::int32_t number =
        items[i].number ? items[i].number : static_cast<std::int32_t>(i + 1);
    built.tables.Add(LineOf(items[i]), MakeRaceKey(items[i].day, 0x08A3), 0, number);
  }
  built.preselected = selected;
  ComboList list;
  list.Load(CombinationCaptions(ComboKind::Trainer, "SMITH JOHN      "), built, mark);
  return list;
}

std::vector<std::int32_t> Numbers(const ComboList& list) {
  return {list.Tables().ComboHorse.begin() + 1, list.Tables().ComboHorse.end()};
}

TEST(ComboSort, HorseSortOfBBAIsTheExchangeSortsOrder) {
  ComboList list = Loaded({{"B"}, {"B"}, {"A"}}, 0);
  list.SortComboList(ComboList::kSortHorse);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"A", "B", "B"}));
  // A from slot 3 to slot 1; slot 2's item stays; slot 1's item ends in slot 3.
  EXPECT_EQ(Numbers(list), (std::vector<std::int32_t>{3, 2, 1}));
  // The four tables moved together.
  EXPECT_EQ(KeyDay(list.Tables().ComboRace[1]), 16000);
  EXPECT_EQ(list.Tables().ComboText[0], "");
}

TEST(ComboSort, DateOrderIsNewestFirstThenNameDescending) {
  ComboList list = Loaded({{"ALPHA", "x", "Aqu", 15000},
                           {"BRAVO", "x", "Aqu", 16000},
                           {"CHARLIE", "x", "Aqu", 16000},
                           {"DELTA", "x", "Aqu", 0x0100}},
                          0);
  list.RadioSortClick(ComboList::kSortDate);
  EXPECT_EQ(list.ComboSort(), 3);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"CHARLIE", "BRAVO", "ALPHA", "DELTA"}));
}

TEST(ComboSort, KeysOfTheFourSorts) {
  Item item{"SILVER ARROW", "ortiz irad jr.xyz", "Sar", 0x1234};
  ComboList list = Loaded({item}, 0);
  EXPECT_EQ(list.SortKeyOf(ComboList::kSortHorse, 1), "SILVER ARROW        ");
  // Columns 27..41 (15 characters of the partner), then columns 5..11.
  EXPECT_EQ(list.SortKeyOf(ComboList::kSortHuman, 1), "ortiz irad jr.xSILVER ");
  EXPECT_EQ(list.SortKeyOf(ComboList::kSortTrack, 1), "SarSILVER ARROW        ");
  EXPECT_EQ(list.SortKeyOf(ComboList::kSortDate, 1),
            std::string("\x12\x34") + "SILVER ARROW        ");
}

TEST(ComboSort, PartnerAndTrackOrders) {
  ComboList list =
      Loaded({{"ONE", "smith", "Sar"}, {"TWO", "baker", "Aqu"}, {"THREE", "baker", "Bel"}}, 0);
  list.RadioSortClick(ComboList::kSortHuman);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"THREE", "TWO", "ONE"}));
  list.RadioSortClick(ComboList::kSortTrack);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"TWO", "THREE", "ONE"}));
}

TEST(ComboSort, KeysCompareAsUnsignedBytes) {
  // Code 127 (an unknown partner) sorts after every letter; a high day byte is not negative.
  ComboList list = Loaded({{"A", std::string(16, '\x7f')}, {"B", "zz"}}, 0);
  list.RadioSortClick(ComboList::kSortHuman);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"B", "A"}));
  ComboList dates = Loaded({{"OLD", "x", "Aqu", 0x7F00}, {"NEW", "x", "Aqu", 0x8100}}, 0);
  dates.RadioSortClick(ComboList::kSortDate);
  EXPECT_EQ(ShownHorses(dates), (std::vector<std::string>{"NEW", "OLD"}));
}

TEST(ComboSort, SelectionFollowsTheMarkedHorse) {
  // Slots 1..7; the marked horse (number 70) is in slot 7 and sorts to slot 3.
  std::vector<Item> items = {
      {"A"}, {"B"}, {"E"}, {"F"}, {"G"}, {"H"}, {"C", "p", "Aqu", 16000, 70}};
  {
    ComboList list = Loaded(items, 2, 70);
    list.SortComboList(ComboList::kSortHorse);
    EXPECT_EQ(ShownHorses(list)[2], "C");
    EXPECT_EQ(list.Selected(), 2);
  }
  {
    // Selected elsewhere: the selection jumps to wherever the moved marked horse lands.
    ComboList list = Loaded(items, 5, 70);
    list.SortComboList(ComboList::kSortHorse);
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_EQ(list.SelectedLine()->substr(4, 1), "C");
  }
  {
    // No item of the marked horse moves: the selection stays on line 2, whatever is there now.
    std::vector<Item> unmarked = {{"C"}, {"B"}, {"A"}, {"D"}};
    ComboList list = Loaded(unmarked, 2, 70);
    list.SortComboList(ComboList::kSortHorse);
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_EQ(list.SelectedLine()->substr(4, 1), "C");
  }
}

// A damaged or hostile Barn.IDX or Jock.IDX can list a horse more than once. Sixty lines in
// reverse order, the marked horse on two of them (the second preselected, as the list is
// built): the horse sort puts the selection where the copy whose exchange came last ends, and
// the list opens, sorts and answers the keys as the same list with only that copy marked.
TEST(ComboSort, MarkedHorseListedTwiceSortsAndMovesAsWithTheCopyThatMovedLast) {
  struct Case {
    const char* name;
    int first, second;  // the marked horse's lines (0-based) before the sort
    bool sameLine;      // the second line repeated on the first
    int decides;        // the copy the selection follows
    int selected;       // the line it ends on
  };
  const Case cases[] = {
      {"apart", 10, 40, false, 10, 49},
      {"adjacent", 40, 41, false, 40, 19},
      {"first and last", 0, 59, false, 0, 59},
      {"the same line twice", 10, 40, true, 10, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Item> twice(60);
    for (int k = 0; k < 60; ++k) twice[k].horse = "H" + std::to_string(100 + 59 - k).substr(1);
    if (c.sameLine) twice[c.first] = twice[c.second];
    std::vector<Item> once = twice;
    twice[c.first].number = twice[c.second].number = 70;
    once[c.decides].number = 70;
    ComboList listed = Loaded(twice, c.second, 70);
    ComboList normal = Loaded(once, c.second, 70);
    const auto same = [&](const char* after) {
      SCOPED_TRACE(after);
      EXPECT_EQ(listed.Selected(), normal.Selected());
      EXPECT_EQ(listed.TopLine(), normal.TopLine());
      EXPECT_EQ(ShownHorses(listed), ShownHorses(normal));
    };
    EXPECT_EQ(listed.Selected(), c.second);
    same("the opening");

    listed.RadioSortClick(ComboList::kSortHorse);
    normal.RadioSortClick(ComboList::kSortHorse);
    EXPECT_EQ(listed.Selected(), c.selected);
    EXPECT_EQ(listed.SelectedLine(), LineOf(twice[c.decides]));
    EXPECT_EQ(listed.TopLine(), listed.RevealTopLine());
    same("the sort");
    for (const int key : {kKeyDown, kKeyPageDown, kKeyUp, kKeyEnd, kKeyPageUp, kKeyHome}) {
      listed.KeyDown(key);
      normal.KeyDown(key);
      same(("key " + std::to_string(key)).c_str());
    }
  }
}

TEST(ComboSort, BackspaceAlternatesHorseAndPartner) {
  const std::vector<Item> items = {{"A", "zed", "Sar"}, {"B", "yan", "Aqu"}, {"C", "xia", "Bel"}};
  ComboList list = Loaded(items, 0);
  list.RadioSortClick(ComboList::kSortTrack);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_TRUE(list.KeyDown(kKeyBackspace));  // after Track: the partner order
  EXPECT_EQ(list.ComboSort(), 1);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_TRUE(list.KeyDown(kKeyBackspace));  // then the horse order
  EXPECT_EQ(list.ComboSort(), 0);
  EXPECT_EQ(ShownHorses(list), (std::vector<std::string>{"A", "B", "C"}));

  // After Date (3): (3 + 1) and 1 = 0, the horse order; after Horse, the partner order.
  list.RadioSortClick(ComboList::kSortDate);
  list.KeyDown(kKeyBackspace);
  EXPECT_EQ(list.ComboSort(), 0);
  list.RadioSortClick(ComboList::kSortHorse);
  list.KeyDown(kKeyBackspace);
  EXPECT_EQ(list.ComboSort(), 1);
}

TEST(ComboSort, EmptyListIgnoresSortsAndKeys) {
  ComboList list = Loaded({}, -1);
  EXPECT_EQ(list.Selected(), -1);
  EXPECT_FALSE(list.RadioSortClick(ComboList::kSortDate));
  EXPECT_FALSE(list.KeyDown(kKeyBackspace));
  EXPECT_FALSE(list.KeyDown(kKeyDown));
  EXPECT_EQ(list.ComboSort(), 0);
  EXPECT_EQ(list.Selected(), -1);
  EXPECT_FALSE(list.SelectedLine().has_value());
  EXPECT_EQ(list.KeyPress(kKeyEnter), kModalChosen);
}

TEST(ComboList, RevealShowsTheSelectionWithFifteenLinesBelow) {
  std::vector<Item> items(100, Item{"X"});
  struct Case {
    int selected, target, top;
  };
  const Case cases[] = {{0, 15, 0},   {10, 25, 0},  {20, 35, 5},
                        {50, 65, 35}, {90, 99, 69}, {99, 99, 69}};
  for (const Case& c : cases) {
    ComboList list = Loaded(items, c.selected);
    EXPECT_EQ(list.RevealTarget(), c.target) << c.selected;
    EXPECT_EQ(list.RevealTopLine(), c.top) << c.selected;
  }
  ComboList shortList = Loaded({{"A"}, {"B"}, {"C"}}, 1);
  EXPECT_EQ(shortList.RevealTarget(), 2);
  EXPECT_EQ(shortList.RevealTopLine(), 0);
}

// The opening selects the preselected line and shows it with up to 15 lines below it.
TEST(ComboList, OpeningRevealsThePreselectedLine) {
  struct Case {
    int lines, preselected, visible, top;
  };
  const Case cases[] = {
      {100, 0, 31, 0},   {100, 10, 31, 0},  {100, 23, 31, 8},  {100, 50, 31, 35}, {100, 90, 31, 69},
      {100, 99, 31, 69}, {40, 36, 31, 9},   {60, 51, 31, 29},  {9, 4, 31, 0},     {31, 30, 31, 0},
      {32, 30, 31, 1},   {100, 23, 29, 10}, {100, 23, 10, 29}, {0, -1, 31, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.lines << " lines, line " << c.preselected << ", " << c.visible << " visible");
    Combinations built;
    for (int i = 0; i < c.lines; ++i) built.tables.Add(LineOf({"X"}), 0, 0, i + 1);
    built.preselected = c.preselected;
    ComboList list;
    list.SetVisibleLines(c.visible);
    list.Load(CombinationCaptions(ComboKind::Trainer, "SMITH JOHN      "), built, -1);
    EXPECT_EQ(list.Selected(), c.preselected);
    EXPECT_EQ(list.TopLine(), c.top);
  }
}

// The window learns its list's height only as it shows: the opening's reveal is made again for
// the new height, while a list the user has moved since only stays within its lines.
TEST(ComboList, NewHeightRevealsAgainUntilTheListIsMoved) {
  ComboList list = Loaded(std::vector<Item>(100, Item{"X"}), 50);
  ASSERT_EQ(list.TopLine(), 35);
  list.SetVisibleLines(29);
  EXPECT_EQ(list.TopLine(), 37);
  list.SetVisibleLines(29);
  EXPECT_EQ(list.TopLine(), 37);
  list.KeyDown(kKeyDown);  // 51, in view: nothing scrolls
  EXPECT_EQ(list.TopLine(), 37);
  list.SetVisibleLines(31);
  EXPECT_EQ(list.TopLine(), 37);
  list.ScrollTo(90);  // the last 31 lines
  EXPECT_EQ(list.TopLine(), 69);
  list.SetVisibleLines(40);  // fewer lines to scroll over
  EXPECT_EQ(list.TopLine(), 60);
  EXPECT_EQ(list.Selected(), 51);

  list.RadioSortClick(ComboList::kSortHorse);  // a sort reveals: 66 is the last line shown
  EXPECT_EQ(list.TopLine(), 27);
  list.SetVisibleLines(31);
  EXPECT_EQ(list.TopLine(), 36);
}

// Each step's selected line and first visible line, from a list of 100 with line 23
// preselected and 31 lines visible.
TEST(ComboList, KeysScrollOnlyAsFarAsTheSelectionNeeds) {
  ComboList list = Loaded(std::vector<Item>(100, Item{"X"}), 23);
  enum Action { kKey, kScroll, kClick, kSort };
  struct Step {
    Action action;
    int value;
    int selected, top;
  };
  const Step steps[] = {
      {kKey, kKeyDown, 24, 8},      {kKey, kKeyPageDown, 54, 24},
      {kKey, kKeyPageDown, 84, 54}, {kKey, kKeyEnd, 99, 69},
      {kKey, kKeyPageUp, 69, 69},   {kKey, kKeyHome, 0, 0},
      {kKey, kKeyUp, 0, 0},         {kKey, kKeyPageDown, 30, 0},
      {kScroll, 3, 30, 3},          {kKey, kKeyDown, 31, 3},
      {kScroll, 40, 31, 40},        {kKey, kKeyLeft, 31, 31},
      {kScroll, 500, 31, 69},       {kScroll, -5, 31, 0},
      {kScroll, 60, 31, 60},        {kKey, kKeyUp, 30, 30},
      {kScroll, 0, 30, 0},          {kClick, 12, 12, 0},
      {kScroll, 50, 12, 50},        {kClick, -1, 12, 12},
      {kScroll, 50, 12, 50},        {kSort, kKeyBackspace, 12, 0},
      {kScroll, 69, 12, 69},        {kSort, ComboList::kSortDate, 12, 0},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "step " << n++);
    switch (step.action) {
      case kKey:
        list.KeyDown(step.value);
        break;
      case kScroll:
        list.ScrollTo(step.value);
        break;
      case kClick:
        EXPECT_EQ(list.MouseDown(step.value), kModalChosen);
        break;
      case kSort:
        if (step.value == kKeyBackspace) {
          EXPECT_TRUE(list.KeyDown(kKeyBackspace));
        } else {
          EXPECT_TRUE(list.RadioSortClick(step.value));
        }
        break;
    }
    EXPECT_EQ(list.Selected(), step.selected);
    EXPECT_EQ(list.TopLine(), step.top);
  }
  // A key the list has no use for, Enter and Esc bring the selection back into view too.
  for (const int character : std::vector<int>{'a', kKeyEnter, kKeyEscape}) {
    list.ScrollTo(80);
    list.KeyPress(character);
    EXPECT_EQ(list.TopLine(), 12) << character;
  }
}

TEST(ComboList, ListMovementAndChoosing) {
  ComboList list = Loaded(std::vector<Item>(100, Item{"X"}), 3);
  list.Select(3);
  list.KeyDown(kKeyPageDown);
  EXPECT_EQ(list.Selected(), 33);
  list.KeyDown(kKeyEnd);
  EXPECT_EQ(list.Selected(), 99);
  list.KeyDown(kKeyDown);
  EXPECT_EQ(list.Selected(), 99);
  list.KeyDown(kKeyPageUp);
  EXPECT_EQ(list.Selected(), 69);
  list.KeyDown(kKeyHome);
  EXPECT_EQ(list.Selected(), 0);
  list.KeyDown(kKeyLeft);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_EQ(list.MouseDown(42), kModalChosen);
  EXPECT_EQ(list.Selected(), 42);
  EXPECT_EQ(list.MouseDown(500), kModalChosen);  // below the lines: selection kept
  EXPECT_EQ(list.Selected(), 42);
  EXPECT_EQ(list.KeyPress(kKeyEscape), kModalCancelled);
  EXPECT_EQ(list.KeyPress(kKeyEnter), kModalChosen);
  EXPECT_EQ(list.KeyPress('a'), ComboList::kStayOpen);
}

TEST(ComboList, LoadResetsTheSortAndTakesTheTexts) {
  ComboList list = Loaded({{"B"}, {"A"}}, 1, 2);
  list.RadioSortClick(ComboList::kSortDate);
  EXPECT_EQ(list.ComboSort(), 3);
  Combinations again;
  again.tables.Add(LineOf({"Q"}), 0, 0, 1);
  again.preselected = 0;
  list.Load(CombinationCaptions(ComboKind::Jockey, "ORTIZ IRAD      "), again, 9);
  EXPECT_EQ(list.ComboSort(), 0);
  EXPECT_EQ(list.ComboMarkHorse(), 9);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_EQ(list.Captions().Caption, "Jockey =  ORTIZ IRAD      ");
}

}  // namespace
}  // namespace hoofline
