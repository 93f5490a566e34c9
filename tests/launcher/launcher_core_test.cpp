/*
 * Pins down the launcher's behaviour by running LauncherCore against a recording system that logs
 * calls as text and can be made to fail. FormCreate comes first: it makes the folders, enters the
 * data folder and writes the shortcuts. Timer1Timer then starts a program at the first tick and
 * asks for the end at a later one. The tests clear the log between these phases, so each
 * comparison covers one phase in full, order included.
 */
#include "launcher/launcher_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launcher_paths.h"
#include "launcher/program_choice.h"
#include "tests/launcher/recording_launcher_system.h"

namespace hoofline::launcher {
namespace {

using Calls = std::vector<std::string>;

constexpr char kProfile[] = "/home/ann";
constexpr char kData[] = "/home/ann/QuillmoorData/Hoofline";
constexpr char kOwn[] = "/home/ann/QuillmoorData/Hoofline/Exec/Hoofline16";
constexpr char kViewer[] = "/home/ann/QuillmoorData/Hoofline/Exec/Hoofline32";
// The two calls that open every FormCreate log compared below, even when the data folder then
// cannot be entered.
const std::string kMakeFolders[] = {std::string("mkdir ") + kData + "/Data",
                                    std::string("mkdir ") + kData + "/Resources"};

// Only the part after the last slash is examined. Its first "Hoofline16" becomes "Hoofline32", and
// a name without it is replaced whole: "/opt/Hoofline16/bin/launcher" keeps its folders and ends
// in "Hoofline32", while "/x/" has an empty name and simply gains one.
TEST(ViewerPathTest, FileNamesHoofline16BecomesHoofline32ElseHoofline32BesideIt) {
  struct Case {
    const char* own;
    const char* viewer;
  } cases[] = {
      {kOwn, kViewer},
      {"/x/Hoofline16.EXE", "/x/Hoofline32.EXE"},
      {"/x/Hoofline16-debug", "/x/Hoofline32-debug"},
      {"/x/Hoofline16Hoofline16", "/x/Hoofline32Hoofline16"},                // the first one only
      {"/opt/Hoofline16/bin/Hoofline16", "/opt/Hoofline16/bin/Hoofline32"},  // folders kept
      {"/opt/Hoofline16/bin/launcher", "/opt/Hoofline16/bin/Hoofline32"},
      {"/x/hoofline16", "/x/Hoofline32"},  // other letter case: not the launcher's name
      {"Hoofline16", "Hoofline32"},
      {"/x/", "/x/Hoofline32"},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewerPathFor(c.own), c.viewer) << c.own;
  EXPECT_EQ(LauncherDataFolder(kProfile), kData);
}

TEST(ProgramChoiceTest, ViewerOn64BitDuskcrateWithItsDataFolderOn32Bit) {
  const ProgramStart viewer = ProgramToStart(true);
  EXPECT_EQ(viewer.program, "Exec/Hoofline32");
  EXPECT_TRUE(viewer.arguments.empty());
  // An empty working folder means the program inherits the launcher's current one. The relative
  // program path and the "Data/" argument depend on that being the data folder.
  EXPECT_TRUE(viewer.workingFolder.empty());

  const ProgramStart older = ProgramToStart(false);
  EXPECT_EQ(older.program, "Code/Duskcrate");
  EXPECT_EQ(older.arguments, std::vector<std::string>{"Data/"});
  EXPECT_TRUE(older.workingFolder.empty());
}

TEST(LauncherCoreTest, On64BitOneShortcutThenTheViewerAtTheFirstTickAndTheEndAtTheSecond) {
  test::RecordingLauncherSystem system;
  LauncherCore core(system, kProfile, true);
  // FormCreate returns an error text, and empty means success.
  EXPECT_EQ(core.FormCreate(kOwn), "");
  EXPECT_EQ(core.OwnPath(), kOwn);
  EXPECT_EQ(core.ViewerPath(), kViewer);
  EXPECT_EQ(core.Caption(), kOwn);
  EXPECT_EQ(system.calls, (Calls{kMakeFolders[0], kMakeFolders[1], std::string("chdir ") + kData,
                                 std::string("shortcut Quillmoor HOOFLINE-32 -> ") + kViewer}));
  EXPECT_TRUE(system.said.empty());
  EXPECT_FALSE(core.Launched());

  system.calls.clear();
  const LauncherCore::Tick first = core.Timer1Timer();
  EXPECT_FALSE(first.end);
  EXPECT_EQ(first.error, "");
  EXPECT_TRUE(core.Launched());
  // The tick enters the data folder again before starting anything, because the program's path is
  // relative to it.
  EXPECT_EQ(system.calls, (Calls{std::string("chdir ") + kData, "start Exec/Hoofline32 in []"}));

  system.calls.clear();
  EXPECT_TRUE(core.Timer1Timer().end);
  // The second tick only reports the end; a call logged here would mean a second start.
  EXPECT_TRUE(system.calls.empty());
}

TEST(LauncherCoreTest, On32BitBothShortcutsAndDuskcrate) {
  test::RecordingLauncherSystem system;
  LauncherCore core(system, kProfile, false);
  EXPECT_EQ(core.FormCreate(kOwn), "");
  EXPECT_EQ(system.calls, (Calls{kMakeFolders[0], kMakeFolders[1], std::string("chdir ") + kData,
                                 std::string("shortcut Quillmoor HOOFLINE-16 -> ") + kOwn,
                                 std::string("shortcut Quillmoor HOOFLINE-32 -> ") + kViewer}));
  system.calls.clear();
  EXPECT_FALSE(core.Timer1Timer().end);
  EXPECT_EQ(system.calls,
            (Calls{std::string("chdir ") + kData, "start Code/Duskcrate [Data/] in []"}));
  EXPECT_TRUE(core.Timer1Timer().end);
}

TEST(LauncherCoreTest, ProgramThatCannotStartIsSaidAndChangesNothing) {
  test::RecordingLauncherSystem system;
  system.startSucceeds = false;
  LauncherCore core(system, kProfile, true);
  core.FormCreate(kOwn);
  const LauncherCore::Tick first = core.Timer1Timer();
  EXPECT_FALSE(first.end);
  // The tick's error text stays empty for a failed start, which is told through the system
  // instead. The next tick still ends the launcher, so there is no retry.
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(system.said, Calls{"could not start Exec/Hoofline32"});
  EXPECT_TRUE(core.Timer1Timer().end);
}

TEST(LauncherCoreTest, WithNoViewerInExecTheViewerBesideTheLauncherStarts) {
  // A system-wide install: the launcher in /opt/hoofline, nothing in the profile's Exec/.
  test::RecordingLauncherSystem system;
  // With no program files listed, the viewer in Exec/ counts as absent and the path derived from
  // the launcher's own is used: /opt/hoofline/Hoofline16 gives /opt/hoofline/Hoofline32. Being
  // absolute, it does not depend on the chdir.
  system.programFiles.clear();
  LauncherCore core(system, kProfile, true);
  core.FormCreate("/opt/hoofline/Hoofline16");
  system.calls.clear();
  core.Timer1Timer();
  EXPECT_EQ(system.calls,
            (Calls{std::string("chdir ") + kData, "start /opt/hoofline/Hoofline32 in []"}));

  // The older program on a 32-bit system is only ever the one in Code/.
  test::RecordingLauncherSystem older;
  // The same empty list changes nothing here: the 32-bit choice has no fallback and is started
  // unchecked.
  older.programFiles.clear();
  LauncherCore olderCore(older, kProfile, false);
  olderCore.FormCreate("/opt/hoofline/Hoofline16");
  older.calls.clear();
  olderCore.Timer1Timer();
  EXPECT_EQ(older.calls,
            (Calls{std::string("chdir ") + kData, "start Code/Duskcrate [Data/] in []"}));
}

TEST(LauncherCoreTest, NoDesktopFolderWritesNoShortcutAndSaysOnceThatTheMenuIsTheWayIn) {
  // The 32-bit round matters most for the count below, since two shortcuts are due there and still
  // only one notice may appear.
  for (const bool isWow64 : {true, false}) {
    test::RecordingLauncherSystem system;
    system.hasDesktop = false;
    LauncherCore core(system, kProfile, isWow64);
    EXPECT_EQ(core.FormCreate(kOwn), "");
    EXPECT_EQ(system.calls,
              (Calls{kMakeFolders[0], kMakeFolders[1], std::string("chdir ") + kData}));
    ASSERT_EQ(system.said.size(), 1u) << "once, for both shortcuts";
    EXPECT_NE(system.said[0].find("/home/ann/Desktop"), std::string::npos) << system.said[0];
    EXPECT_NE(system.said[0].find("application menu"), std::string::npos) << system.said[0];
    system.calls.clear();
    core.Timer1Timer();
    EXPECT_TRUE(core.Launched()) << "the program still starts";
  }
}

TEST(LauncherCoreTest, DataFolderOutOfReachSkipsShortcutsStartsNothingEndsAtTick30) {
  test::RecordingLauncherSystem system;
  // Entering the data folder fails from the start, so FormCreate must stop after the chdir and log
  // no shortcut.
  system.failingFolders = {kData};
  LauncherCore core(system, kProfile, false);
  EXPECT_NE(core.FormCreate(kOwn), "");
  EXPECT_EQ(core.Caption(), kOwn);
  EXPECT_EQ(system.calls, (Calls{kMakeFolders[0], kMakeFolders[1], std::string("chdir ") + kData}));

  system.calls.clear();
  // FormCreate has already returned the error, so ticks 1 to 29 neither repeat it nor end. The
  // call after the loop is the thirtieth and ends the launcher.
  for (int tick = 1; tick < 30; ++tick) {
    const LauncherCore::Tick t = core.Timer1Timer();
    ASSERT_FALSE(t.end) << "tick " << tick;
    EXPECT_EQ(t.error, "");
  }
  EXPECT_TRUE(core.Timer1Timer().end);
  // The log is empty after all thirty ticks, so the folder is not tried again even if it might
  // have come back.
  EXPECT_TRUE(system.calls.empty());
  EXPECT_FALSE(core.Launched());
}

TEST(LauncherCoreTest, DataFolderLostBeforeTheFirstTickStartsNothing) {
  test::RecordingLauncherSystem system;
  LauncherCore core(system, kProfile, true);
  core.FormCreate(kOwn);
  // The folder fails only after FormCreate has succeeded. The first tick must then report the
  // error itself, and the end comes at the second tick, not the thirtieth.
  system.failingFolders = {kData};
  system.calls.clear();
  const LauncherCore::Tick first = core.Timer1Timer();
  EXPECT_FALSE(first.end);
  EXPECT_NE(first.error, "");
  EXPECT_EQ(system.calls, Calls{std::string("chdir ") + kData});
  EXPECT_TRUE(core.Timer1Timer().end);
}

}  // namespace
}  // namespace hoofline::launcher
