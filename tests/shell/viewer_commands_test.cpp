// The trainer and jockey commands and the side-window commands, driven through the viewer core
// with the scripted face: keys reach the name field and the side windows as a user's would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scripted_host.h"
#include "tests/support/store_fixture.h"
#include "viewer/database/tracks.h"
#include "viewer/shell/viewer_core.h"

namespace hoofline {
namespace {

using combos_test::Options;
using combos_test::StartOn;

// Runs the viewer core against a small database of two trainers, two jockeys and four horses,
// written to disk and loaded afresh for each test. A test sets answerModal to play the user inside
// a side window, then presses a function key that opens it. The callback's return value is the
// window's modal result, and it may be asked again when one window leads to another. Effects are
// then read from the globals, the core's report state and the host's records of posted keys,
// windows shown and documents opened.
class ViewerCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    baker_ = fx_.AddTrainer("BAKER TOM");
    smith_ = fx_.AddTrainer("SMITH JANE");
    ortiz_ = fx_.AddJockey("ORTIZ IRAD");
    rosario_ = fx_.AddJockey("ROSARIO JOEL");
    const auto day = fixture::Day(2024, 3, 9);
    bravo_ = fx_.AddHorse("BRAVO", Options(smith_, ortiz_), {StartOn(day, 2, 1, 1)});
    charlie_ = fx_.AddHorse("CHARLIE", Options(smith_, rosario_), {StartOn(day, 2, 2, 1)});
    alpha_ = fx_.AddHorse("ALPHA", Options(smith_, ortiz_), {StartOn(day, 2, 3, 1)});
    mike_ = fx_.AddHorse("MIKE", Options(baker_, rosario_), {StartOn(day, 5, 1, 2)});
    // Record numbers start at 1 and the vectors at 0, hence the - 1. The horses are listed out of
    // alphabetical order, so sorting by horse has something to change.
    fx_.World().trainers[smith_ - 1].horses = std::vector<std::uint32_t>{bravo_, charlie_, alpha_};
    fx_.World().trainers[baker_ - 1].horses = std::vector<std::uint32_t>{mike_};
    fx_.World().jockeys[ortiz_ - 1].horses = std::vector<std::uint32_t>{bravo_, alpha_};
    fx_.World().jockeys[rosario_ - 1].horses = std::vector<std::uint32_t>{charlie_, mike_};
    fx_.Write(dir_.File("Data"));
    LoadOptions options;
    options.dataRoot = dir_.File("Data");
    options.today = fixture::Day(2024, 6, 1);
    LoadDatabase(db_, globals_, options);
    // The host must know the core before the opening calls run. Pump then delivers keys still
    // waiting, so a test starts once the opening has settled.
    host_.Attach(core_);
    core_.FormCreate();
    core_.FormShow(dir_.File("Resources"));
    host_.Pump();
  }

  // Shows a horse as the user does, so the current horse, trainer and jockey follow it.
  void ShowHorse(const std::string& name) {
    // Typing goes to whatever has the focus, so this is for use with no side window open. The
    // Enter runs the lookup that sets the current horse.
    host_.TypeText(name);
    host_.PressKey(kKeyEnter);
  }

  fixture::TempDir dir_;
  fixture::FixtureDatabase fx_;
  std::uint16_t baker_ = 0, smith_ = 0, ortiz_ = 0, rosario_ = 0;
  std::uint32_t alpha_ = 0, bravo_ = 0, charlie_ = 0, mike_ = 0;
  Database db_;
  StartupGlobals globals_;
  ScriptedHost host_;
  // Declared last because it is built from the three members above, which must exist before it and
  // be destroyed after it. The database is still unloaded at this point; SetUp fills it before
  // FormCreate.
  ViewerCore core_{db_, globals_, host_};
};

TEST_F(ViewerCommandsTest, TrainerListTypedSortedAndAccepted) {
  ShowHorse("MIKE");
  ASSERT_EQ(globals_.CurrentHorse, static_cast<std::int32_t>(mike_));
  ASSERT_EQ(globals_.CurrentTrainer, baker_);

  std::vector<std::string> pickerRows;
  host_.answerModal = [&](SideWindow window) {
    if (window == SideWindow::TrainerPicker) {
      // The rows are copied before any typing, because the typed letters move the list away from
      // where it opened.
      pickerRows.assign(core_.trainerPicker.Rows().begin(), core_.trainerPicker.Rows().end());
      // The letters S and M bring the list to SMITH JANE, whose name the next window must carry in
      // its caption.
      for (char c : std::string("SM")) core_.trainerPicker.KeyPress(c);
      return core_.trainerPicker.KeyPress(kKeyEnter);
    }
    if (window == SideWindow::Combos) {
      EXPECT_EQ(core_.combos.Captions().Caption, "Trainer =  SMITH JANE      ");
      EXPECT_EQ(core_.combos.Captions().HumanCheckBox, "Jockey");
      EXPECT_EQ(core_.combos.Count(), 3);
      // MIKE belongs to the other trainer and is not among these three lines, so there is no
      // current horse to select.
      EXPECT_EQ(core_.combos.Selected(), 1);  // the middle line
      EXPECT_EQ(core_.combos.TopLine(), 0);
      core_.combos.RadioSortClick(ComboList::kSortHorse);
      core_.combos.KeyDown(kKeyDown);  // ALPHA, BRAVO, CHARLIE: to CHARLIE
      return core_.combos.KeyPress(kKeyEnter);
    }
    return kModalCancelled;
  };
  // postedKeys keeps earlier keys as well, so the comparison below starts from this count.
  const std::size_t postedBefore = host_.postedKeys.size();
  host_.PressKey(kKeyF11);

  // The picker opened on the current trainer.
  ASSERT_EQ(pickerRows.size(), 15u);
  // Index 7 is the middle of the 15 rows, with seven above and seven below. Names are padded to 16
  // characters.
  EXPECT_EQ(pickerRows[7], "BAKER TOM       ");
  EXPECT_EQ(host_.modalsShown,
            (std::vector<SideWindow>{SideWindow::TrainerPicker, SideWindow::Combos}));
  // Nothing reaches the list but the user's keys; the accepted line posts Enter.
  EXPECT_EQ(std::vector<int>(host_.postedKeys.begin() + postedBefore, host_.postedKeys.end()),
            std::vector<int>{kKeyEnter});

  // The chosen name is padded with blanks to 20 characters.
  EXPECT_EQ(core_.report.ChosenHorseName, "CHARLIE             ");
  // The Enter reached the name field: CHARLIE's past performances are shown.
  EXPECT_FALSE(core_.report.NameFromCombos);
  EXPECT_EQ(globals_.CurrentHorse, static_cast<std::int32_t>(charlie_));
  std::string screen;
  // The rows are joined so that the check does not depend on which row carries the name.
  for (int n = 1; n <= 24; ++n) screen += core_.screen.row(n);
  EXPECT_NE(screen.find("4^CHARLIE"), std::string::npos);
}

TEST_F(ViewerCommandsTest, ChosenTrainerBecomesCurrentAndTheJockeyStays) {
  ShowHorse("MIKE");
  host_.answerModal = [&](SideWindow window) {
    if (window == SideWindow::TrainerPicker) {
      core_.trainerPicker.KeyDown(kKeyDown);  // BAKER TOM -> SMITH JANE
      return core_.trainerPicker.KeyPress(kKeyEnter);
    }
    // Cancelling here comes after the trainer was accepted, so the new trainer stays current
    // although no horse is chosen.
    return kModalCancelled;  // the combination window
  };
  host_.PressKey(kKeyF11);
  EXPECT_EQ(globals_.CurrentTrainer, smith_);
  EXPECT_EQ(core_.combos.Count(), 3);
  // The mark still names MIKE, even though SMITH JANE's list does not hold that horse.
  EXPECT_EQ(core_.combos.ComboMarkHorse(), static_cast<std::int32_t>(mike_));
  // Cancelled: no Enter, the field as it was.
  EXPECT_NE(host_.postedKeys.back(), kKeyEnter);
  EXPECT_EQ(globals_.CurrentHorse, static_cast<std::int32_t>(mike_));

  std::string trainerCentre, jockeyCentre;
  // This callback just notes the middle row of each picker and cancels, which shows where each one
  // opens without changing the current person.
  host_.answerModal = [&](SideWindow window) {
    if (window == SideWindow::TrainerPicker) trainerCentre = core_.trainerPicker.Rows()[7];
    if (window == SideWindow::JockeyPicker) jockeyCentre = core_.jockeyPicker.Rows()[7];
    return kModalCancelled;
  };
  host_.PressKey(kKeyF11);
  host_.PressKey(kKeyF12);
  EXPECT_EQ(trainerCentre, "SMITH JANE      ");
  EXPECT_EQ(jockeyCentre, "ROSARIO JOEL    ");  // MIKE's jockey
}

TEST_F(ViewerCommandsTest, JockeyListMarksTheCurrentHorse) {
  ShowHorse("MIKE");
  host_.answerModal = [&](SideWindow window) {
    // Enter without moving accepts the row the picker opened on, the jockey of the horse shown.
    if (window == SideWindow::JockeyPicker) return core_.jockeyPicker.KeyPress(kKeyEnter);
    if (window == SideWindow::Combos) {
      EXPECT_EQ(core_.combos.Captions().Caption, "Jockey =  ROSARIO JOEL    ");
      EXPECT_EQ(core_.combos.Captions().HumanLabel, "Jockey Combos");
      EXPECT_EQ(core_.combos.Captions().RadioSortItem1, "Trainer");
      EXPECT_EQ(core_.combos.Selected(), 1);  // MIKE, the current horse
      // substr counts from 0, so this takes characters 27 to 42 of the line. In a jockey's list
      // they name the trainer, in lower case.
      EXPECT_EQ(core_.combos.Line(1).substr(26, 16), "baker tom       ");
      return core_.combos.KeyPress(kKeyEnter);
    }
    return kModalCancelled;
  };
  host_.PressKey(kKeyF12);
  EXPECT_EQ(core_.report.ChosenHorseName, "MIKE                ");
  EXPECT_EQ(globals_.CurrentJockey, rosario_);
}

TEST_F(ViewerCommandsTest, CancelledOrFillerPickerChangesNothing) {
  ShowHorse("MIKE");
  // An accepted choice would post an Enter, so an unchanged count shows that no horse was handed
  // to the name field.
  const std::size_t posted = host_.postedKeys.size();
  host_.answerModal = [](SideWindow) { return kModalCancelled; };
  host_.PressKey(kKeyF11);
  EXPECT_EQ(host_.modalsShown.back(), SideWindow::TrainerPicker);
  EXPECT_EQ(host_.postedKeys.size(), posted);
  EXPECT_EQ(globals_.CurrentTrainer, baker_);

  // BAKER TOM is record 1: the rows above it are fillers, and choosing one names nobody.
  host_.answerModal = [&](SideWindow window) {
    // This answer is reached only if a second window opens, and the check on modalsShown below
    // would then fail.
    if (window != SideWindow::TrainerPicker) return kModalChosen;
    // The current trainer sits at row 7, so row 2 is one of the seven fillers above.
    return core_.trainerPicker.MouseDown(2);
  };
  host_.PressKey(kKeyF11);
  EXPECT_EQ(host_.modalsShown.back(), SideWindow::TrainerPicker);
  EXPECT_EQ(host_.postedKeys.size(), posted);
  EXPECT_EQ(globals_.CurrentTrainer, baker_);
  EXPECT_FALSE(core_.report.NameFromCombos);
}

TEST_F(ViewerCommandsTest, WebLinks) {
  // Enter at the first opening, before any line is selected, opens nothing.
  host_.answerModal = [&](SideWindow) { return core_.webLinks.KeyPress(kKeyEnter); };
  host_.PressKey(kKeyF9);
  EXPECT_EQ(host_.modalsShown.back(), SideWindow::WebLinks);
  EXPECT_TRUE(host_.openedDocuments.empty());

  host_.answerModal = [&](SideWindow) { return core_.webLinks.MouseDown(1); };
  host_.PressKey(kKeyF9);
  EXPECT_EQ(
      host_.openedDocuments,
      (std::vector<std::string>{"https://www.equibase.com/static/horsemen/horsemenarea.html"}));
  // The value is still -1, so opening an ordinary line has not asked the viewer to close.
  EXPECT_EQ(host_.closeLaterMilliseconds, -1);

  // The selection is kept: Esc the next time opens nothing.
  host_.answerModal = [&](SideWindow) {
    EXPECT_EQ(core_.webLinks.Selected(), 1);
    return core_.webLinks.KeyPress(kKeyEscape);
  };
  host_.PressKey(kKeyF9);
  EXPECT_EQ(host_.openedDocuments.size(), 1u);

  // The update line, from the settings file, ends the viewer three seconds later.
  std::ofstream(dir_.File("Resources/weblinks.ini"))
      << "UpdatePage=https://updates.example/index.htm\n";
  host_.answerModal = [&](SideWindow) { return core_.webLinks.MouseDown(0); };
  // The settings file was written after the window had already been opened three times, so its
  // address can appear only if F9 reads the file anew.
  host_.PressKey(kKeyF9);
  EXPECT_EQ(host_.openedDocuments.back(), "https://updates.example/index.htm");
  EXPECT_EQ(host_.closeLaterMilliseconds, 3000);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(ViewerCommandsTest, WebLinksSayWhatTheirSettingsFileRefusedAndStillOpen) {
  std::ofstream(dir_.File("Resources/weblinks.ini"))
      << "EquibaseHorsemen=https://long.example/" << std::string(8000, 'x') << "\n";
  host_.answerModal = [&](SideWindow) { return core_.webLinks.MouseDown(1); };
  // The temporary stream above closes at the end of its statement, so the whole file is on disk
  // before the key is pressed.
  host_.PressKey(kKeyF9);
  // ASSERT stops the test here when there is no message, since the next check indexes the first
  // one.
  ASSERT_EQ(host_.messages.size(), 1u);
  // The part up to the last slash has 21 characters and the x's add 8000, which makes 8021.
  EXPECT_NE(host_.messages[0].find("the address of EquibaseHorsemen is 8021 characters long"),
            std::string::npos)
      << host_.messages[0];
  EXPECT_EQ(host_.modalsShown.back(), SideWindow::WebLinks);
  // The refused address is replaced by the built-in one for the same line, so the click still
  // opens a page.
  EXPECT_EQ(host_.openedDocuments, std::vector<std::string>{WebLinks::kDefaultAddresses[1]});
}

TEST_F(ViewerCommandsTest, ConditionBooks) {
  // The names are created out of order and with one text file among them, so the list must both
  // sort and leave out what is not a PDF.
  for (const char* name : {"b.pdf", "A.pdf", "notes.txt"})
    std::ofstream(dir_.File(std::string("Resources/") + name)) << "x";
  std::vector<std::string> listed;
  host_.answerModal = [&](SideWindow) {
    listed = core_.books.Names();
    // Enter with no movement opens the first name listed, A.pdf.
    return core_.books.KeyPress(kKeyEnter);
  };
  host_.PressKey(kKeyF10);
  EXPECT_EQ(host_.modalsShown.back(), SideWindow::ConditionBooks);
  EXPECT_EQ(listed, (std::vector<std::string>{"A.pdf", "b.pdf"}));
  EXPECT_EQ(host_.openedDocuments, (std::vector<std::string>{dir_.File("Resources/A.pdf")}));

  // Losing the focus closes the window without opening the selected book, so the count stays at
  // one.
  host_.answerModal = [&](SideWindow) { return core_.books.FocusLost(); };
  host_.PressKey(kKeyF10);
  EXPECT_EQ(host_.openedDocuments.size(), 1u);
}

TEST_F(ViewerCommandsTest, ChartBrowser) {
  std::vector<std::string> days, tracks;
  host_.answerModal = [&](SideWindow) {
    days = core_.chartBrowser.DayLines();
    core_.chartBrowser.DateListBoxClick(globals_, 0);
    tracks = core_.chartBrowser.TrackRows();
    return kModalCancelled;
  };
  host_.PressKey(kKeyF5);
  EXPECT_EQ(host_.modalsShown.back(), SideWindow::ChartBrowser);
  EXPECT_EQ(days, (std::vector<std::string>{"Sat 09-Mar-2024"}));
  // The list has 30 rows however few tracks raced. Two did on this day, so the third row already
  // holds the text for no track.
  ASSERT_EQ(tracks.size(), 30u);
  EXPECT_EQ(tracks[0], "Aqueduct       ");
  EXPECT_EQ(tracks[1], TrackName(5));
  EXPECT_EQ(tracks[2], ChartBrowser::kNoTrack);
}

}  // namespace
}  // namespace hoofline
