// The main window's logic without widgets: the start-up notice, the name field's characters,
// the key table with its navigation state, the history window from Enter, the horse picker,
// the hard copy and the window's life.

#include "viewer/shell/viewer_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/cp437.h"
#include "tests/shell/recording_printer.h"
#include "tests/support/file_helpers.h"
#include "tests/support/viewer/core_world.h"

namespace hoofline::testing {
namespace {

// Rows are compared whole, so a row of 79 spaces or an empty string does not count as blank.
const std::string kBlank80(80, ' ');
// What an unused history row reads as. The saved file holds this text too, so the tests compare
// with it and not with "".
const std::string kEmptySlot = HorseHistory::kEmptySlot;

// The race number a chart shows (row 4, columns 9 and 10).
std::string ChartRace(const CoreWorld& w) {
  // Two columns wide because the number is right-aligned: race 5 reads " 5", and the expected
  // values below carry that space.
  return Columns(w.core.screen.row(4), 9, 2);
}

// The line count tells a chart from a horse report as much as the colours do: a chart replaces
// what is on glass and leaves 24 lines, while a report is appended below the lines already there.
bool ChartOnGlass(const CoreWorld& w) {
  return w.core.glass.background == kChartGrey && w.core.glass.text == kChartYellow &&
         w.core.glass.lines.size() == 24;
}

// ---- FormCreate ---------------------------------------------------------------------------

TEST(StartupNotice, BoxesAndLinesAreExact) {
  CoreWorld w;
  const auto& lines = w.core.glass.lines;
  ASSERT_EQ(lines.size(), 24u);
  for (int i : {0, 1, 10, 11, 19, 20, 21, 23}) EXPECT_EQ(lines[i], kBlank80) << i;
  // The symbol notice: 79 characters, sides in columns 9 and 70.
  EXPECT_EQ(lines[2],
            std::string(8, ' ') + "\xC9" + std::string(60, '\xCD') + "\xBB" + std::string(9, ' '));
  EXPECT_EQ(lines[9],
            std::string(8, ' ') + "\xC8" + std::string(60, '\xCD') + "\xBC" + std::string(9, ' '));
  // Indexes count from 0, so column 9 is index 8 and column 70 is index 69. The 60 characters
  // between them start at index 9, which is where each substr below begins.
  for (int i = 3; i <= 8; ++i) {
    ASSERT_EQ(lines[i].size(), 79u) << i;
    EXPECT_EQ(lines[i][8], '\xBA') << i;
    EXPECT_EQ(lines[i][69], '\xBA') << i;
  }
  EXPECT_EQ(lines[3].substr(9, 60), "  * IMPORTANT SYMBOL ADJUSTMENT FOR OFF/SYNTHETIC TRACKS *  ");
  EXPECT_EQ(lines[4].substr(9, 60), "  " + std::string(56, '\xC4') + "  ");
  EXPECT_EQ(lines[5].substr(9, 60),
            "  The \".\" (period/dot) denotes sloppy/muddy dirt surfaces.  ");
  EXPECT_EQ(lines[6].substr(9, 60),
            "  The \"'\" (apostrophe) denotes figures on artificial dirt.  ");
  EXPECT_EQ(lines[7], lines[4]);
  EXPECT_EQ(lines[8].substr(9, 60), "     Please use care not to confuse these new symbols.      ");
  // The contact box: 80 characters, sides in columns 10 and 71.
  EXPECT_EQ(lines[12],
            std::string(9, ' ') + "\xC9" + std::string(60, '\xCD') + "\xBB" + std::string(9, ' '));
  EXPECT_EQ(lines[18],
            std::string(9, ' ') + "\xC8" + std::string(60, '\xCD') + "\xBC" + std::string(9, ' '));
  for (int i = 13; i <= 17; ++i) {
    ASSERT_EQ(lines[i].size(), 80u) << i;
    EXPECT_EQ(lines[i][9], '\xBA') << i;
    EXPECT_EQ(lines[i][70], '\xBA') << i;
  }
  // Only fragments of the contact box are checked from here on, so its wording may change as long
  // as the two rules and the texts remark stay in their lines.
  EXPECT_NE(lines[14].find(std::string(28, '\xC4')), std::string::npos);
  EXPECT_NE(lines[15].find(std::string(28, '\xC4')), std::string::npos);
  EXPECT_NE(lines[17].find("(texts OK)"), std::string::npos);
  // The newest chart day.
  ASSERT_EQ(w.globals.LastChartText.size(), 15u);
  // The parts add up to 20 + 19 + 15 + 25 = 79, so with a 15-character date the cut removes
  // nothing. A longer date would lose trailing spaces, which is why the length is asserted first.
  EXPECT_EQ(lines[22], (std::string(20, ' ') + "updated through :  " + w.globals.LastChartText +
                        std::string(25, ' '))
                           .substr(0, 79));
}

TEST(StartupNotice, ScreenRowsCopyGlassLinesAndGlassStartsBlackAndAqua) {
  CoreWorld w;
  // At start-up row n is glass line n. This differs from a report, whose row 1 is the first line
  // of its appended block.
  for (int n = 1; n <= 23; ++n) EXPECT_EQ(w.core.screen.row(n), w.core.glass.lines[n]) << n;
  // Row 24 has never been written at this point: its length is 0, not 80 spaces as after a lookup
  // that finds nothing.
  EXPECT_EQ(w.core.screen.RowLength(24), 0u);
  EXPECT_EQ(w.core.glass.background, kGlassBlack);
  EXPECT_EQ(w.core.glass.text, kGlassAqua);
  EXPECT_TRUE(w.core.nav.HorseShown);
  EXPECT_FALSE(w.core.nav.BrowsingHistory);
  EXPECT_EQ(w.core.nav.HistoryPos, 0);
  EXPECT_EQ(w.host.postedKeys, std::vector<int>{kKeyShift});
  EXPECT_EQ(w.host.nameText, "");
}

TEST(StartupNotice, HardCopyBeforeAnyReportPrintsTheNoticeUnderAnEmptyTitle) {
  CoreWorld w;
  RecordingPrinter printer;
  w.host.printer = &printer;
  w.Press(kKeyF2);
  // Entry 0 is the title and entries 1 to 60 are rows, so the page goes on well past the 23 rows
  // the notice fills.
  ASSERT_EQ(printer.texts.size(), 61u);
  EXPECT_EQ(printer.texts[0].text, "");
  // texts[n] is row n (texts[0] the title).
  EXPECT_EQ(printer.texts[2].text,
            std::string(8, ' ') + std::string(62, '-') + std::string(9, ' '));  // the box top
  EXPECT_EQ(printer.texts[3].text.substr(9, 60), w.core.glass.lines[3].substr(9, 60));
  // The upright sides become hyphens as well, while the text between them is printed unchanged.
  EXPECT_EQ(printer.texts[3].text[8], '-');
  EXPECT_EQ(printer.texts[24].text, "");  // row 24
}

// ---- The name field's characters ---------------------------------------------------------

TEST(NameField, TypingKeepsOnlyTheNameAlphabetInUpperCase) {
  CoreWorld w;
  // The digits, the ampersand and the exclamation mark are dropped; the at sign, full stop,
  // hyphen, apostrophe and space stay. Twelve typed characters leave eight.
  w.host.TypeText("a3&@b.-' z!9");
  EXPECT_EQ(w.host.nameText, "A@B.-' Z");
  w.host.TypeText("\b");
  EXPECT_EQ(w.host.nameText, "A@B.-' ");
  // A result of 0 swallows the character, and any other result is what goes into the field. Codes
  // from 127 up are refused, while backspace (8) must come back unchanged or the field could not
  // delete.
  EXPECT_EQ(w.core.NameEditKeyPress(200), 0);
  EXPECT_EQ(w.core.NameEditKeyPress(128), 0);
  EXPECT_EQ(w.core.NameEditKeyPress(127), 0);
  EXPECT_EQ(w.core.NameEditKeyPress(8), 8);
  EXPECT_EQ(w.core.NameEditKeyPress(1), 1);  // control characters pass
}

TEST(NameField, TabShowsAMessageAndEscClosesTheWindow) {
  CoreWorld w;
  // Tab is both reported and passed on: the message does not swallow the character.
  EXPECT_EQ(w.core.NameEditKeyPress(9), 9);
  EXPECT_EQ(w.host.messages, std::vector<std::string>{"TAB"});
  w.Press(kKeyEscape);
  EXPECT_EQ(w.host.closeRequests, 1);
  // Escape only asks the host to close. The core goes on handling keys, so Home still gives its
  // message.
  w.Press(kKeyHome);
  EXPECT_EQ(w.host.messages.back(), "[HOME]");
}

// With no name typed and no history to offer, Enter still runs to its end: it opens no window,
// appends a block of 24 blank lines to the 24 of the notice and gives the focus back.
TEST(NameField, EnterOnAnEmptyFieldWithAnEmptyHistoryAddsTwentyFourBlankRows) {
  CoreWorld w;
  w.Press(kKeyEnter);
  ASSERT_EQ(w.core.glass.lines.size(), 48u);
  for (std::size_t i = 24; i < 48; ++i) EXPECT_EQ(w.core.glass.lines[i], kBlank80) << i;
  // Index of the first line of the block just added, here the old line count.
  EXPECT_EQ(w.core.glass.firstNewLine, 24u);
  EXPECT_TRUE(w.host.modalsShown.empty());
  EXPECT_EQ(w.host.focus, ScriptedHost::Focus::NameEdit);
}

TEST(NameField, EnterShowsTheHorseAndGivesTheFocusBack) {
  CoreWorld w;
  w.host.TypeText("alpha");
  w.Press(kKeyEnter);
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
  ASSERT_EQ(w.core.glass.lines.size(), 48u);
  EXPECT_EQ(w.core.glass.lines[26], w.core.screen.row(3));
  EXPECT_EQ(w.core.history.Row(0), "ALPHA");
  EXPECT_EQ(w.core.report.RaceCount, 3);
  EXPECT_EQ(w.host.nameText, "");
  EXPECT_EQ(w.host.focus, ScriptedHost::Focus::NameEdit);
  // The last change reads false after a horse report; after a chart it reads true, as the chart
  // tests below check.
  EXPECT_EQ(w.host.glassChanges.back(), false);
}

TEST(NameField, PressOnGlassRunsNoLookupAndTheScreenStays) {
  CoreWorld w;
  w.Show("ALPHA");
  // A lookup would append 24 lines, so an unchanged copy shows that none ran when the press moved
  // the focus.
  const auto lines = w.core.glass.lines;
  w.host.ClickGlass();
  EXPECT_EQ(w.core.glass.lines, lines);
  EXPECT_EQ(w.host.focus, ScriptedHost::Focus::NameEdit);
}

// ---- Enter and the history window -----------------------------------------------------------

TEST(HistoryWindow, EnterOnAnEmptyFieldOffersTheHistoryAndShowsTheChoice) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");
  w.Show("CHARLIE");  // history: CHARLIE, BRAVO, ALPHA
  // No row has the number -1, so the check after the key press also fails if the window was never
  // shown.
  int selectedWhenShown = -1;
  // Runs while the window is open and plays the user. Its return value is the window's result, so
  // the choice goes through the history's own Enter handling.
  w.host.answerModal = [&](SideWindow window) {
    EXPECT_EQ(window, SideWindow::HorseHistory);
    selectedWhenShown = w.core.history.Selected();
    w.core.history.Select(2);
    return w.core.history.KeyPress(kKeyEnter);
  };
  w.Press(kKeyEnter);
  EXPECT_EQ(selectedWhenShown, 0);
  EXPECT_TRUE(w.core.nav.HistoryShownOnce);
  EXPECT_EQ(w.host.modalsShown, std::vector<SideWindow>{SideWindow::HorseHistory});
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
  // The chosen name moves to the front and the others keep their order: CHARLIE, BRAVO, ALPHA
  // becomes ALPHA, CHARLIE, BRAVO, with no second ALPHA.
  EXPECT_EQ(w.core.history.Row(0), "ALPHA");
  EXPECT_EQ(w.core.history.Row(1), "CHARLIE");
  EXPECT_EQ(w.core.history.Row(2), "BRAVO");
}

TEST(HistoryWindow, CancelledWindowShowsTheFirstNameAgain) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");
  const std::size_t before = w.core.glass.lines.size();
  w.Press(kKeyEnter);  // answered: cancelled
  EXPECT_EQ(w.host.modalsShown.size(), 1u);
  EXPECT_NE(w.Row(3).find("BRAVO"), std::string::npos);
  // Cancelling does not stop the lookup: the first name's report is appended once more as a new
  // block of 24 lines.
  EXPECT_EQ(w.core.glass.lines.size(), before + 24);
}

TEST(HistoryWindow, NotOfferedWhileNameFromCombosIsSetOrTheFieldHoldsText) {
  CoreWorld w;
  w.Show("ALPHA");
  // With this flag set, Enter takes the name from ChosenHorseName although the field is empty, and
  // so passes over the history window.
  w.core.report.NameFromCombos = true;
  w.core.report.ChosenHorseName = "BRAVO";
  w.Press(kKeyEnter);
  EXPECT_TRUE(w.host.modalsShown.empty());
  EXPECT_NE(w.Row(3).find("BRAVO"), std::string::npos);
  // The flag serves a single lookup. Left set, it would keep the next Enter on an empty field from
  // offering the history.
  EXPECT_FALSE(w.core.report.NameFromCombos);

  // The flag is clear now, so the text in the field is what keeps the window away.
  w.Show("CHARLIE");
  EXPECT_TRUE(w.host.modalsShown.empty());
  EXPECT_NE(w.Row(3).find("CHARLIE"), std::string::npos);
}

// ---- Left and Right over the history --------------------------------------------------------

TEST(HistoryStepping, LeftAndRightWrapOverTheFilledRowsAndPassEmptySlots) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");  // BRAVO, ALPHA, then 28 empty slots
  // Browsing starts from position 0, the horse just shown, so the first step goes to row 1 and
  // does not repeat BRAVO.
  w.Press(kKeyRight);
  EXPECT_EQ(w.core.nav.HistoryPos, 1);
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
  // Right on the last filled row wraps to the first, over the empty slots.
  w.Press(kKeyRight);
  EXPECT_EQ(w.core.nav.HistoryPos, 0);
  EXPECT_NE(w.Row(3).find("BRAVO"), std::string::npos);
  // Left on the first wraps to the last filled row; no filler text is ever looked up.
  w.Press(kKeyLeft);
  EXPECT_EQ(w.core.nav.HistoryPos, 1);
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
  EXPECT_TRUE(w.host.modalsShown.empty());
}

TEST(HistoryStepping, WithEveryRowEmptyLeftAndRightDoNothing) {
  CoreWorld w;
  const auto lines = w.core.glass.lines;
  // Both keys are tried because they wrap in opposite directions, and a search for a filled row
  // must end either way when there is none.
  for (int key : {kKeyLeft, kKeyRight}) {
    w.Press(key);
    EXPECT_EQ(w.core.glass.lines, lines);
    EXPECT_FALSE(w.core.nav.BrowsingHistory);
    EXPECT_EQ(w.core.nav.HistoryPos, 0);
    EXPECT_TRUE(w.host.modalsShown.empty());
  }
}

TEST(HistoryStepping, StepsDoNotReorderTheHistoryButTheNextTypedNameIsRecorded) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");
  w.Press(kKeyRight);  // ALPHA shown from row 1: no reordering while browsing
  EXPECT_TRUE(w.core.nav.BrowsingHistory);
  EXPECT_EQ(w.core.history.Row(0), "BRAVO");
  EXPECT_EQ(w.core.history.Row(1), "ALPHA");
  // A typed name ends the browsing: it is recorded, and so is every horse after it.
  w.Show("CHARLIE");
  EXPECT_FALSE(w.core.nav.BrowsingHistory);
  EXPECT_EQ(w.core.nav.HistoryPos, 0);
  w.Show("ALPHA");
  EXPECT_EQ(w.core.history.Row(0), "ALPHA");
  EXPECT_EQ(w.core.history.Row(1), "CHARLIE");
  EXPECT_EQ(w.core.history.Row(2), "BRAVO");
  // Four lookups fill only three rows: ALPHA, shown twice by name, moved to the front the second
  // time and left no copy behind.
  EXPECT_EQ(w.core.history.Row(3), kEmptySlot);
}

TEST(HistoryStepping, AChosenHistoryRowEndsTheBrowsing) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");
  w.Show("CHARLIE");   // CHARLIE, BRAVO, ALPHA
  // The step to BRAVO leaves the order alone, so row 2 is still ALPHA when the window opens below.
  w.Press(kKeyRight);  // BRAVO, browsing
  w.host.answerModal = [&](SideWindow) {
    w.core.history.Select(2);
    return w.core.history.KeyPress(kKeyEnter);
  };
  w.Press(kKeyEnter);  // the history window: ALPHA chosen
  EXPECT_FALSE(w.core.nav.BrowsingHistory);
  EXPECT_EQ(w.core.history.Row(0), "ALPHA");
  // With no answer set, a window counts as cancelled again, so the last name can only come from
  // the field.
  w.host.answerModal = nullptr;
  w.Show("BRAVO");
  EXPECT_EQ(w.core.history.Row(0), "BRAVO");
}

TEST(HistoryStepping, UpAtTheNewestStartWhileBrowsingReturnsToTheListedHorse) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");     // BRAVO, ALPHA
  w.Press(kKeyRight);  // ALPHA's starts listed, BRAVO first in the history
  w.Press(kKeyDown);
  ASSERT_FALSE(w.core.nav.HorseShown);
  // Up must go back to the horse at HistoryPos, row 1. Taking the history's first name would show
  // BRAVO, whose charts were not the ones being walked.
  w.Press(kKeyUp);
  EXPECT_TRUE(w.core.nav.HorseShown);
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos) << w.Row(3);
  // Still browsing: the history keeps its order.
  EXPECT_TRUE(w.core.nav.BrowsingHistory);
  EXPECT_EQ(w.core.history.Row(0), "BRAVO");
  EXPECT_EQ(w.core.nav.HistoryPos, 1);
}

// ---- Up and Down through the charts ----------------------------------------------------------

TEST(ChartKeys, DownWalksTheStartsAndUpReturnsToTheHorse) {
  CoreWorld w;
  w.Show("ALPHA");
  ASSERT_EQ(w.core.report.RaceCount, 3);
  w.Press(kKeyDown);
  EXPECT_TRUE(ChartOnGlass(w));
  // SelectedRace counts the starts from 1, newest first; 0 means that the horse's own screen is
  // shown and no start is chosen.
  EXPECT_EQ(w.core.report.SelectedRace, 1);
  EXPECT_FALSE(w.core.nav.HorseShown);
  EXPECT_EQ(ChartRace(w), " 5");
  w.Press(kKeyDown);
  EXPECT_EQ(w.core.report.SelectedRace, 2);
  EXPECT_EQ(ChartRace(w), " 7");
  w.Press(kKeyDown);
  EXPECT_EQ(ChartRace(w), " 3");
  // Down at the oldest start redraws the same chart.
  const std::size_t changes = w.host.glassChanges.size();
  w.Press(kKeyDown);
  EXPECT_EQ(w.core.report.SelectedRace, 3);
  EXPECT_EQ(ChartRace(w), " 3");
  // One more glass change with the same start selected: the key is not ignored at the end of the
  // list, unlike Right at the end of a card.
  EXPECT_EQ(w.host.glassChanges.size(), changes + 1);
  EXPECT_TRUE(w.host.glassChanges.back());

  w.Press(kKeyUp);
  w.Press(kKeyUp);
  EXPECT_EQ(w.core.report.SelectedRace, 1);
  EXPECT_EQ(ChartRace(w), " 5");
  // Up at the newest start shows the history's first horse again, appended in black and aqua.
  w.Press(kKeyUp);
  EXPECT_TRUE(w.core.nav.HorseShown);
  EXPECT_EQ(w.core.report.SelectedRace, 0);
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
  // The chart had replaced the notice and the first report, so the count is 24 chart lines plus 24
  // for the horse, not one block more than before the charts.
  EXPECT_EQ(w.core.glass.lines.size(), 48u);
  EXPECT_EQ(w.core.glass.background, kGlassBlack);
  EXPECT_EQ(w.core.glass.text, kGlassAqua);
}

TEST(ChartKeys, UpOnTheHorseScreenAndDownWithoutStartsDrawNothing) {
  CoreWorld w;
  w.Show("ALPHA");
  const auto lines = w.core.glass.lines;
  w.Press(kKeyUp);
  EXPECT_EQ(w.core.glass.lines, lines);
  EXPECT_TRUE(w.core.nav.HorseShown);
  EXPECT_EQ(w.core.report.SelectedRace, 0);

  w.Show("DELTA");
  ASSERT_EQ(w.core.report.RaceCount, 0);
  // Without a start to open, Down must leave HorseShown set, because that state decides whether
  // Left and Right step through the history or along a race card.
  const auto deltaLines = w.core.glass.lines;
  w.Press(kKeyDown);
  EXPECT_EQ(w.core.glass.lines, deltaLines);
  EXPECT_TRUE(w.core.nav.HorseShown);
  // Left and Right still step through the history.
  w.Press(kKeyRight);
  EXPECT_NE(w.Row(3).find("ALPHA"), std::string::npos);
}

TEST(ChartKeys, LeftAndRightStepAlongTheCardAndStopAtItsEnds) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Press(kKeyDown);
  ASSERT_EQ(ChartRace(w), " 5");
  // While a chart is shown, Right moves to the next race of the same card and leaves the history
  // alone. This card runs from race 4 to race 6.
  w.Press(kKeyRight);
  EXPECT_EQ(ChartRace(w), " 6");
  const std::size_t changes = w.host.glassChanges.size();
  w.Press(kKeyRight);  // the last race of the card
  EXPECT_EQ(ChartRace(w), " 6");
  // At either end of the card nothing is drawn, so the count of glass changes stays as it was.
  EXPECT_EQ(w.host.glassChanges.size(), changes);
  w.Press(kKeyLeft);
  w.Press(kKeyLeft);
  EXPECT_EQ(ChartRace(w), " 4");
  w.Press(kKeyLeft);  // the first race of the card
  EXPECT_EQ(ChartRace(w), " 4");
  // Card steps do not touch SelectedRace. Down therefore goes from start 1 to start 2 (race 7),
  // although race 4 is on glass.
  EXPECT_EQ(w.core.report.SelectedRace, 1);
  // Down after the card steps goes on from the start last chosen with Down or Up.
  w.Press(kKeyDown);
  EXPECT_EQ(w.core.report.SelectedRace, 2);
  EXPECT_EQ(ChartRace(w), " 7");
}

TEST(ChartKeys, AfterAChartTheTitleIsStillTheHorses) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Press(kKeyDown);
  RecordingPrinter printer;
  w.host.printer = &printer;
  w.core.HardCopyLabelClick();
  ASSERT_FALSE(printer.texts.empty());
  // The title is padded to 24 characters: 5 for the name and 19 spaces. Opening a chart does not
  // replace it.
  EXPECT_EQ(printer.texts[0].text, "ALPHA" + std::string(19, ' '));
  EXPECT_EQ(w.host.printLabelStates, (std::vector<bool>{true, false}));
}

// ---- The horse picker from an unknown name -----------------------------------------------

TEST(HorsePickerFromLookup, ChosenRowIsShownAndRecordedInTheHistory) {
  CoreWorld w;
  std::string offered;
  w.host.answerModal = [&](SideWindow window) {
    EXPECT_EQ(window, SideWindow::HorsePicker);
    EXPECT_EQ(w.core.horsePicker.Selected(), 7);
    // Choose the row that holds BRAVO.
    for (int r = 0; r < HorsePicker::kRows; ++r)
      if (w.core.horsePicker.Row(r).rfind("BRAVO", 0) == 0) w.core.horsePicker.MouseDown(r);
    offered = w.core.horsePicker.SelectedText();
    // The value 1 counts as a choice, so the lookup goes on with the selected row.
    return 1;
  };
  w.Show("BRAV");
  EXPECT_EQ(offered, "BRAVO" + std::string(19, ' '));
  EXPECT_NE(w.Row(3).find("BRAVO"), std::string::npos);
  // The picked row is recorded with its padding, all 24 characters, whereas a typed name is
  // recorded as typed.
  EXPECT_EQ(w.core.history.Row(0), offered);
}

TEST(HorsePickerFromLookup, CancelledPickerLeavesABlankScreen) {
  CoreWorld w;
  w.Show("ZZZ");
  EXPECT_EQ(w.host.modalsShown, std::vector<SideWindow>{SideWindow::HorsePicker});
  // The lookup fills all 24 rows with spaces even when the picker is cancelled, so nothing of the
  // earlier screen shows through.
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(w.core.screen.row(n), kBlank80);
  // A name that led to no horse must not enter the history, or Left and Right would later look it
  // up again.
  EXPECT_EQ(w.core.history.Row(0), kEmptySlot);
}

// ---- Function keys and labels ----------------------------------------------------------------

TEST(FunctionKeys, ReachTheirCommands) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Press(kKeyF1);
  EXPECT_EQ(w.host.printerSetups, 1);
  w.Press(kKeyF2);  // no printer: nothing happens
  w.Press(kKeyF11);
  w.Press(kKeyF12);
  w.Press(kKeyF5);
  // The list follows the order of the presses: F11, F12, F5. F1 and F2 add no entry because
  // neither opens a side window.
  EXPECT_EQ(w.host.modalsShown,
            (std::vector<SideWindow>{SideWindow::TrainerPicker, SideWindow::JockeyPicker,
                                     SideWindow::ChartBrowser}));
  // Keys outside the table are left to the field.
  EXPECT_FALSE(w.core.NameEditKeyDown('A'));
  EXPECT_FALSE(w.core.NameEditKeyDown(kKeyBackspace));
}

TEST(Labels, AlternateViewStepsThroughFourViewsAndOrientFlipsTheLayout) {
  CoreWorld w;
  // The view starts at 0 and wraps after 3. No horse has been shown here, so the counter must move
  // without a report to redraw.
  const int expected[] = {1, 2, 3, 0};
  for (int v : expected) {
    w.core.AlternateViewClick();
    EXPECT_EQ(w.core.FigureView, v);
  }
  EXPECT_TRUE(w.core.WideLayout);
  w.core.ORIENTClick();
  EXPECT_FALSE(w.core.WideLayout);
  w.core.ORIENTClick();
  EXPECT_TRUE(w.core.WideLayout);
}

TEST(Labels, AlternateViewRedrawsTheHorseOnScreenAndLeavesAChart) {
  CoreWorld w;
  w.Show("ALPHA");
  w.Show("BRAVO");
  const auto before = w.core.glass.lines;
  // Copies every history row, so that the order before and after the view change can be compared
  // as a whole.
  auto rows = [&] {
    std::vector<std::string> all;
    all.reserve(static_cast<std::size_t>(w.core.history.RowCount()));
    for (int i = 0; i < w.core.history.RowCount(); ++i) all.push_back(w.core.history.Row(i));
    return all;
  };
  const auto history = rows();
  w.core.AlternateViewClick();
  // The same number of lines: the horse's screen in the new view took the old one's place.
  ASSERT_EQ(w.core.glass.lines.size(), before.size());
  // The glass holds 72 lines: the notice, ALPHA and BRAVO. The first 48 must survive the redraw
  // and only the last 24 may differ.
  EXPECT_TRUE(std::equal(before.begin(), before.end() - 24, w.core.glass.lines.begin()));
  EXPECT_FALSE(std::equal(before.end() - 24, before.end(), w.core.glass.lines.end() - 24));
  // Row 3 of the last block: 72 - 24 + 2 = 50.
  EXPECT_NE(w.GlassLine(before.size() - 24 + 2).find("BRAVO"), std::string::npos);
  EXPECT_EQ(rows(), history);
  EXPECT_EQ(w.host.focus, ScriptedHost::Focus::NameEdit);
  // The new view is what a fresh report in that view draws.
  const auto redrawn = w.core.glass.lines;
  w.Show("BRAVO");
  // Compares the last 24 lines of each copy, because the new report is appended and pushes the
  // redrawn block further up.
  EXPECT_TRUE(std::equal(redrawn.end() - 24, redrawn.end(), w.core.glass.lines.end() - 24));

  w.Press(kKeyDown);
  const auto chart = w.core.glass.lines;
  // The horse is no longer on screen, so redrawing it here would overwrite the last lines of the
  // chart.
  w.core.AlternateViewClick();
  EXPECT_EQ(w.core.glass.lines, chart);
}

// ---- FormShow and FormClose ---------------------------------------------------------------

TEST(WindowLife, ShowMakesTheFolderAndLoadsTheHistoryCloseSavesItAndClosesTheStores) {
  CoreWorld w;
  const std::string folder = w.dir.Path() + "/profile/QuillmoorData/Hoofline/Resources";
  // None of the nested folders exists yet, so the whole path has to be created, not just its last
  // part.
  w.core.FormShow(folder);
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(w.core.nav.HistoryShownOnce);
  EXPECT_EQ(w.core.history.Row(0), kEmptySlot);

  std::ofstream(folder + "/History.Lst", std::ios::binary) << "BRAVO\r\nALPHA\r\n";
  // A second world on the first one's folder stands for the next run of the program and has to
  // read the file written above.
  CoreWorld again;
  again.core.FormShow(folder);
  EXPECT_EQ(again.core.history.Row(0), "BRAVO");
  again.Show("CHARLIE");
  EXPECT_TRUE(again.core.FormClose());
  EXPECT_FALSE(again.db.charts.IsOpen());
  EXPECT_FALSE(again.db.horses.IsOpen());
  const std::string saved = test::ReadWholeFile(folder + "/History.Lst");
  // The prefix fixes the order and the line ends: the new name first, then the loaded ones, then
  // the filler.
  EXPECT_EQ(saved.rfind("CHARLIE\r\nBRAVO\r\nALPHA\r\n" + kEmptySlot + "\r\n", 0), 0u);
  // All 30 rows are saved: three names and 27 fillers, each ending in two characters, CR and LF.
  // The size covers the rows that the prefix check does not reach.
  EXPECT_EQ(saved.size(),
            std::string("CHARLIE\r\nBRAVO\r\nALPHA\r\n").size() + 27 * (kEmptySlot.size() + 2));
}

TEST(WindowLife, AnUnreadableHistoryIsReportedAndTheWindowStillShows) {
  CoreWorld w;
  const std::string folder = w.dir.Path() + "/res";
  std::filesystem::create_directories(folder + "/History.Lst");  // a folder in its place
  w.core.FormShow(folder);
  // Exactly one message, and it names the file; the error must not leave FormShow, or the window
  // would not open.
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_NE(w.host.messages[0].find("History.Lst"), std::string::npos);
  EXPECT_EQ(w.core.history.Row(0), kEmptySlot);
}

TEST(WindowLife, AFailedSaveIsReportedAndTheStoresCloseAllTheSame) {
  CoreWorld w;
  const std::string folder = w.dir.Path() + "/res";
  w.core.FormShow(folder);
  w.Show("ALPHA");
  // A non-empty folder where the file should go: the rename over it fails.
  std::filesystem::create_directories(folder + "/History.Lst/keep");
  // False reports the failed save, yet the stores are closed on this path too, so closing them
  // must not depend on the save.
  EXPECT_FALSE(w.core.FormClose());
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_NE(w.host.messages[0].find("History.Lst"), std::string::npos);
  EXPECT_FALSE(w.db.charts.IsOpen());
  EXPECT_FALSE(w.db.jockeys.IsOpen());
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  // The one entry is the History.Lst folder made above. A leftover temporary file would make it
  // two.
  EXPECT_EQ(entries, 1);
}

// ---- A store error inside a command ---------------------------------------------------------

TEST(StoreErrors, PassOutOfTheHandlerAndAddNothingToGlass) {
  CoreWorld w;
  w.Show("ALPHA");
  const std::size_t lines = w.core.glass.lines.size();
  // With the chart store closed, the next lookup fails part of the way through, after the same
  // name has already worked once.
  w.db.charts.ChartClose();
  EXPECT_ANY_THROW(w.Show("ALPHA"));
  // A failed lookup must not leave part of a report behind: the lines either arrive as a full
  // block of 24 or not at all.
  EXPECT_EQ(w.core.glass.lines.size(), lines);
}

}  // namespace
}  // namespace hoofline::testing
