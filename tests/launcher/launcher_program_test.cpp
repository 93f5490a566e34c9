// Hoofline16 as a user runs it: the built program in a temporary profile folder, with stand-ins
// for the programs it starts.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/single_instance_lock.h"
#include "tests/launcher/launcher_process.h"
#include "tests/support/file_helpers.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr char kRefusal[] = "Whoa!  Only one instance of Hoofline16.EXE at a time.";

Lines ReadLines(const std::string& path) {
  std::istringstream in(test::ReadWholeFile(path));
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string KeyValue(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return "(missing)";
}

// The layout of an installed Hoofline in a fresh profile folder: Exec/Hoofline16 (the built
// launcher, linked in), stand-ins for Exec/Hoofline32 and Code/Duskcrate that append a line
// "program|working folder|argument count|[argument]..." to started.log, and a runtime folder of
// its own for the launcher's lock.
class LauncherProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    profile_ = temp_.Path();
    data_ = profile_ + "/QuillmoorData/Hoofline";
    fs::create_directories(data_ + "/Exec");
    fs::create_directories(data_ + "/Code");
    fs::create_directories(runtime());
    ::chmod(runtime().c_str(), 0700);
    launcher_ = data_ + "/Exec/Hoofline16";
    fs::create_symlink(HOOFLINE_BINARY_DIR "/launcher/qt/Hoofline16", launcher_);
    WriteStandIn(data_ + "/Exec/Hoofline32");
    WriteStandIn(data_ + "/Code/Duskcrate");
  }

  void WriteStandIn(const std::string& path) {
    std::ofstream(path) << "#!/bin/sh\n"
                           "line=\"$0|$(pwd -P)|$#\"\n"
                           "for a in \"$@\"; do line=\"$line|[$a]\"; done\n"
                           "printf '%s\\n' \"$line\" >> '"
                        << log() << "'\n";
    ::chmod(path.c_str(), 0755);
  }

  std::string runtime() const { return profile_ + "/run"; }
  std::string log() const { return profile_ + "/started.log"; }
  std::string desktop() const { return profile_ + "/Desktop"; }
  std::string canonicalData() const { return fs::canonical(data_).string(); }

  // The launcher's whole environment: nothing of the test machine's desktop leaks in.
  std::vector<std::string> Environment(const std::string& bits,
                                       const std::string& userProfile = {}) const {
    std::vector<std::string> environment = {
        "PATH=/usr/bin:/bin",
        "HOME=" + profile_,
        "USERPROFILE=" + (userProfile.empty() ? profile_ : userProfile),
        "XDG_RUNTIME_DIR=" + runtime(),
        "QT_QPA_PLATFORM=offscreen",
        "HOOFLINE_PLATFORM_BITS=" + bits,
    };
    for (const char* passed : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
      if (const char* value = std::getenv(passed))
        environment.push_back(std::string(passed) + "=" + value);
    return environment;
  }

  std::unique_ptr<test::ChildProcess> Start(const std::vector<std::string>& environment,
                                            const std::string& output) {
    auto process = std::make_unique<test::ChildProcess>(launcher_, environment, output);
    EXPECT_TRUE(process->started());
    return process;
  }

  struct BuiltRun {
    bool ended = false;
    int status = -1;  // -1: ended by a signal (the window library's abort among them)
    std::string output;
  };
  // The built `program` (a path under the build folder) run to its end in the launcher's
  // environment without its QT_QPA_PLATFORM, with `extra` added.
  BuiltRun RunBuilt(const std::string& program, const std::vector<std::string>& extra) const {
    std::vector<std::string> environment = Environment("64");
    std::erase_if(environment,
                  [](const std::string& v) { return v.starts_with("QT_QPA_PLATFORM="); });
    environment.insert(environment.end(), extra.begin(), extra.end());
    const std::string output = profile_ + "/built-run.txt";
    fs::remove(output);
    test::ChildProcess process(std::string(HOOFLINE_BINARY_DIR) + program, environment, output);
    BuiltRun run;
    run.ended = process.WaitForEnd(20);
    run.status = process.exitStatus();
    run.output = test::ReadWholeFile(output);
    return run;
  }

  // The lock as another launcher would hold it.
  SingleInstanceLock HoldLauncherLock() {
    const std::string saved = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    ::setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
    SingleInstanceLock lock = SingleInstanceLock::TryAcquire("!Hoofline@@@");
    ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    EXPECT_TRUE(lock.held());
    return lock;
  }

  fixture::TempDir temp_;
  std::string profile_;
  std::string data_;
  std::string launcher_;
};

TEST_F(LauncherProgramTest, On64BitStartsTheViewerOnceFromTheDataFolderAndEndsByItself) {
  // The desktop folder from the user's XDG settings, not ~/Desktop.
  fs::create_directories(profile_ + "/config");
  fs::create_directories(profile_ + "/Schreibtisch");
  fs::create_directories(desktop());
  std::ofstream(profile_ + "/config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
  std::vector<std::string> environment = Environment("64");
  environment.push_back("XDG_CONFIG_HOME=" + profile_ + "/config");

  auto launcher = Start(environment, profile_ + "/out.txt");
  ASSERT_TRUE(launcher->WaitForEnd(20)) << "the launcher did not end by itself";
  EXPECT_EQ(launcher->exitStatus(), 0) << test::ReadWholeFile(profile_ + "/out.txt");

  EXPECT_EQ(ReadLines(log()), Lines{"Exec/Hoofline32|" + canonicalData() + "|0"});
  EXPECT_EQ(test::FolderEntries(profile_ + "/Schreibtisch"),
            Lines{"Quillmoor HOOFLINE-32.desktop"});
  EXPECT_TRUE(test::FolderEntries(desktop()).empty());
  const std::string shortcut =
      test::ReadWholeFile(profile_ + "/Schreibtisch/Quillmoor HOOFLINE-32.desktop");
  EXPECT_EQ(KeyValue(shortcut, "Exec"), data_ + "/Exec/Hoofline32");
  EXPECT_EQ(KeyValue(shortcut, "Path"), data_ + "/Exec");
  EXPECT_EQ(test::ReadWholeFile(profile_ + "/out.txt").find("Whoa!"), std::string::npos);
}

TEST_F(LauncherProgramTest, On32BitWritesBothShortcutsAndStartsDuskcrateOnTheDataFolder) {
  fs::create_directories(desktop());
  auto launcher = Start(Environment("32"), profile_ + "/out.txt");
  ASSERT_TRUE(launcher->WaitForEnd(20));
  EXPECT_EQ(launcher->exitStatus(), 0) << test::ReadWholeFile(profile_ + "/out.txt");

  EXPECT_EQ(ReadLines(log()), Lines{"Code/Duskcrate|" + canonicalData() + "|1|[Data/]"});
  EXPECT_EQ(test::FolderEntries(desktop()),
            (Lines{"Quillmoor HOOFLINE-16.desktop", "Quillmoor HOOFLINE-32.desktop"}));
  EXPECT_EQ(KeyValue(test::ReadWholeFile(desktop() + "/Quillmoor HOOFLINE-16.desktop"), "Exec"),
            launcher_);
  EXPECT_EQ(KeyValue(test::ReadWholeFile(desktop() + "/Quillmoor HOOFLINE-32.desktop"), "Exec"),
            data_ + "/Exec/Hoofline32");
}

TEST_F(LauncherProgramTest, SecondLauncherWaitsThenRefusesWhileTheLockIsHeld) {
  fs::create_directories(desktop());
  SingleInstanceLock first = HoldLauncherLock();
  const auto begin = std::chrono::steady_clock::now();
  auto second = Start(Environment("64"), profile_ + "/out.txt");

  ASSERT_TRUE(test::WaitForText(profile_ + "/out.txt", kRefusal, 20));
  EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(2000))
      << "the refusal came before the 2000 ms wait was over";
  // The message box now waits for the user; nothing else happened.
  EXPECT_TRUE(second->Running());
  EXPECT_FALSE(fs::exists(log()));
  EXPECT_TRUE(test::FolderEntries(desktop()).empty());
}

TEST_F(LauncherProgramTest, SecondLauncherProceedsWhenTheHolderEndsInTime) {
  fs::create_directories(desktop());
  SingleInstanceLock first = HoldLauncherLock();
  auto second = Start(Environment("64"), profile_ + "/out.txt");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(test::FolderEntries(desktop()).empty()) << "it went on while the lock was held";
  first.Release();

  ASSERT_TRUE(second->WaitForEnd(20));
  EXPECT_EQ(second->exitStatus(), 0);
  EXPECT_EQ(ReadLines(log()).size(), 1u);
  EXPECT_EQ(test::FolderEntries(desktop()), Lines{"Quillmoor HOOFLINE-32.desktop"});
  EXPECT_EQ(test::ReadWholeFile(profile_ + "/out.txt").find("Whoa!"), std::string::npos);
}

TEST_F(LauncherProgramTest, StuckLauncherRefusesOthersUntilKilled) {
  fs::create_directories(desktop());
  // A first launcher that stays: its data folder is out of reach (a file stands where its
  // profile folder would be), so it shows the error and keeps the lock for its 30 ticks.
  std::ofstream(profile_ + "/elsewhere") << "not a folder\n";
  auto stuck = Start(Environment("64", profile_ + "/elsewhere"), profile_ + "/stuck.txt");
  ASSERT_TRUE(test::WaitForText(profile_ + "/stuck.txt", "elsewhere/QuillmoorData/Hoofline", 20));
  EXPECT_TRUE(test::FolderEntries(desktop()).empty())
      << "no shortcuts after the data folder failed";

  auto refused = Start(Environment("64"), profile_ + "/refused.txt");
  ASSERT_TRUE(test::WaitForText(profile_ + "/refused.txt", kRefusal, 20));
  refused->Kill();

  // Killed: its lock is free for the next launcher at once.
  stuck->Kill();
  auto next = Start(Environment("64"), profile_ + "/next.txt");
  ASSERT_TRUE(next->WaitForEnd(20));
  EXPECT_EQ(next->exitStatus(), 0);
  EXPECT_EQ(test::ReadWholeFile(profile_ + "/next.txt").find("Whoa!"), std::string::npos);
  EXPECT_EQ(ReadLines(log()), Lines{"Exec/Hoofline32|" + canonicalData() + "|0"});
}

TEST_F(LauncherProgramTest, SecondLauncherStartedDuringTheFirstsTicksGoesOnAfterIt) {
  fs::create_directories(desktop());
  auto first = Start(Environment("64"), profile_ + "/first.txt");
  // The first one's shortcut appears when its main window is created: its ticks run from here.
  ASSERT_TRUE(test::WaitForText(desktop() + "/Quillmoor HOOFLINE-32.desktop", "Exec=", 20));
  auto second = Start(Environment("64"), profile_ + "/second.txt");

  ASSERT_TRUE(first->WaitForEnd(20));
  ASSERT_TRUE(second->WaitForEnd(20)) << test::ReadWholeFile(profile_ + "/second.txt");
  EXPECT_EQ(second->exitStatus(), 0);
  EXPECT_EQ(test::ReadWholeFile(profile_ + "/second.txt").find("Whoa!"), std::string::npos);
  EXPECT_EQ(ReadLines(log()).size(), 2u);
}

TEST_F(LauncherProgramTest,
       FirstStartOfASystemInstallMakesTheDataFolderAndStartsTheViewerBesideIt) {
  // As from the package: the launcher and the viewer in one program folder, and a profile that
  // has never seen Hoofline.
  const std::string programs = profile_ + "/opt/hoofline";
  fs::create_directories(programs);
  fs::create_symlink(HOOFLINE_BINARY_DIR "/launcher/qt/Hoofline16", programs + "/Hoofline16");
  WriteStandIn(programs + "/Hoofline32");
  const std::string fresh = profile_ + "/fresh";
  fs::create_directories(desktop());

  test::ChildProcess launcher(programs + "/Hoofline16", Environment("64", fresh),
                              profile_ + "/out.txt");
  ASSERT_TRUE(launcher.WaitForEnd(20));
  EXPECT_EQ(launcher.exitStatus(), 0) << test::ReadWholeFile(profile_ + "/out.txt");

  const std::string data = fresh + "/QuillmoorData/Hoofline";
  EXPECT_EQ(test::FolderEntries(data), (Lines{"Data", "Resources"}));
  EXPECT_EQ(ReadLines(log()),
            Lines{programs + "/Hoofline32|" + fs::canonical(data).string() + "|0"});
  EXPECT_EQ(KeyValue(test::ReadWholeFile(desktop() + "/Quillmoor HOOFLINE-32.desktop"), "Exec"),
            programs + "/Hoofline32");
}

TEST_F(LauncherProgramTest, NoDesktopFolderIsSaidOnceOnStandardErrorAndNothingIsWrittenThere) {
  // No ~/Desktop and no XDG setting: the profile holds only the installed layout.
  auto launcher = Start(Environment("32"), profile_ + "/out.txt");
  ASSERT_TRUE(launcher->WaitForEnd(20));
  EXPECT_EQ(launcher->exitStatus(), 0);
  const std::string output = test::ReadWholeFile(profile_ + "/out.txt");
  const std::string notice = "Hoofline16: there is no desktop folder " + desktop();
  ASSERT_NE(output.find(notice), std::string::npos) << output;
  EXPECT_EQ(output.find(notice, output.find(notice) + 1), std::string::npos) << "said twice";
  EXPECT_NE(output.find("application menu"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(desktop()));
  EXPECT_EQ(ReadLines(log()).size(), 1u) << "the program still starts";
}

// With no display the programs say so and end with status 1, never with the window library's
// abort.
TEST_F(LauncherProgramTest, NoDisplayEndsBothProgramsWithTheMessageAndStatus1) {
  struct Case {
    const char* program;
    std::vector<std::string> extra;
  } cases[] = {
      {"/launcher/qt/Hoofline16", {}},
      {"/viewer/qt/Hoofline32", {}},
      {"/viewer/qt/Hoofline32", {"QT_QPA_PLATFORM=xcb"}},
      {"/launcher/qt/Hoofline16", {"QT_QPA_PLATFORM=wayland", "DISPLAY=:99"}},
      {"/viewer/qt/Hoofline32", {"DISPLAY=", "WAYLAND_DISPLAY="}},
  };
  for (const Case& c : cases) {
    const BuiltRun run = RunBuilt(c.program, c.extra);
    ASSERT_TRUE(run.ended) << c.program;
    EXPECT_EQ(run.status, 1) << c.program << run.output;
    EXPECT_EQ(run.output,
              "Hoofline needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)\n")
        << c.program;
  }
  EXPECT_FALSE(fs::exists(log())) << "nothing was started";
}

// A display that is set but where nothing answers (no X server at :987, no Wayland socket of
// that name) is said as plainly, with status 1, before the window library could abort.
TEST_F(LauncherProgramTest, AnUnreachableDisplayEndsBothProgramsWithTheMessageAndStatus1) {
  struct Case {
    const char* program;
    std::vector<std::string> extra;
    const char* message;
  } cases[] = {
      {"/launcher/qt/Hoofline16", {"DISPLAY=:987"}, "DISPLAY=:987 cannot be reached"},
      {"/viewer/qt/Hoofline32", {"DISPLAY=:987"}, "DISPLAY=:987 cannot be reached"},
      {"/viewer/qt/Hoofline32",
       {"DISPLAY=:987.0", "QT_QPA_PLATFORM=xcb"},
       "DISPLAY=:987.0 cannot be reached"},
      {"/launcher/qt/Hoofline16",
       {"DISPLAY=:987", "WAYLAND_DISPLAY=wayland-987"},
       "DISPLAY=:987 and WAYLAND_DISPLAY=wayland-987 cannot be reached"},
      {"/viewer/qt/Hoofline32",
       {"WAYLAND_DISPLAY=wayland-987", "QT_QPA_PLATFORM=wayland"},
       "WAYLAND_DISPLAY=wayland-987 cannot be reached"},
  };
  ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X987")) << "an X server runs at :987";
  for (const Case& c : cases) {
    const BuiltRun run = RunBuilt(c.program, c.extra);
    ASSERT_TRUE(run.ended) << c.program;
    EXPECT_EQ(run.status, 1) << c.program << run.output;
    EXPECT_EQ(run.output, "Hoofline needs a graphical display (" + std::string(c.message) + ")\n")
        << c.program;
  }
  EXPECT_FALSE(fs::exists(log())) << "nothing was started";
}

// A display that answers but turns the window library away (an X server that wants a cookie the
// user does not have, a platform that is not installed) is said as plainly, with status 1, never
// with the window library's abort. The same server lets in a client with its cookie.
TEST_F(LauncherProgramTest, ADisplayThatTurnsTheProgramsAwayEndsThemWithTheMessageAndStatus1) {
  const fixture::XvfbServer xvfb(fixture::XAccess::kCookie);
  if (!xvfb.started()) GTEST_SKIP() << "no Xvfb here";
  fs::create_directories(desktop());
  const std::string wrongCookie = profile_ + "/wrong-Xauthority";
  fixture::WriteXAuthority(wrongCookie, "not the cookie!!");
  const std::string display = "DISPLAY=" + xvfb.display();
  struct Case {
    const char* program;
    std::vector<std::string> extra;
    std::string message;  // empty: the program starts
  } cases[] = {
      {"/launcher/qt/Hoofline16",
       {display, "XAUTHORITY=" + profile_ + "/none"},
       display + " cannot be used"},
      {"/viewer/qt/Hoofline32",
       {display, "XAUTHORITY=" + profile_ + "/none"},
       display + " cannot be used"},
      {"/launcher/qt/Hoofline16",
       {display, "XAUTHORITY=" + wrongCookie},
       display + " cannot be used"},
      {"/viewer/qt/Hoofline32",
       {display, "XAUTHORITY=" + wrongCookie, "QT_QPA_PLATFORM=xcb"},
       display + " cannot be used"},
      {"/launcher/qt/Hoofline16",
       {display, "XAUTHORITY=" + profile_ + "/none", "QT_QPA_PLATFORM=nonesuch"},
       "QT_QPA_PLATFORM=nonesuch cannot be used"},
      {"/viewer/qt/Hoofline32",
       {"QT_QPA_PLATFORM=nonesuch"},
       "QT_QPA_PLATFORM=nonesuch cannot be used"},
      {"/launcher/qt/Hoofline16", {display, "XAUTHORITY=" + xvfb.authority()}, ""},
  };
  for (const Case& c : cases) {
    fs::remove(log());
    const BuiltRun run = RunBuilt(c.program, c.extra);
    const std::string what = std::string(c.program) + " " + c.extra.back();
    ASSERT_TRUE(run.ended) << what;
    if (c.message.empty()) {
      EXPECT_EQ(run.status, 0) << what << run.output;
      EXPECT_EQ(ReadLines(log()), Lines{"Exec/Hoofline32|" + canonicalData() + "|0"}) << what;
      continue;
    }
    EXPECT_EQ(run.status, 1) << what << run.output;
    // The window library's own lines (the X library's refusal among them) may come first; the
    // message ends the output, and the library's fatal account is not given.
    EXPECT_TRUE(run.output.ends_with("Hoofline needs a graphical display (" + c.message + ")\n"))
        << what << run.output;
    EXPECT_EQ(run.output.find("failed to start"), std::string::npos) << what << run.output;
    EXPECT_FALSE(fs::exists(log())) << what << ": nothing was started";
  }
}

// Only a Wayland display that answers, and no Wayland platform in the window library: said as
// plainly as an X server that turns the programs away.
TEST_F(LauncherProgramTest, AWaylandDisplayWithoutTheWaylandPlatformEndsBothProgramsPlainly) {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  if (!platforms.entryList({"*wayland*"}, QDir::Files).isEmpty()) {
    GTEST_SKIP() << "the Wayland platform is installed: it would wait for an answer that the "
                    "stand-in compositor never gives";
  }
  // A socket that takes connections where a compositor's would be.
  const int compositor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(compositor, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = runtime() + "/wayland-hoofline";
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(::bind(compositor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(compositor, 8), 0);
  for (const char* program : {"/launcher/qt/Hoofline16", "/viewer/qt/Hoofline32"}) {
    const BuiltRun run = RunBuilt(program, {"WAYLAND_DISPLAY=wayland-hoofline"});
    ASSERT_TRUE(run.ended) << program;
    EXPECT_EQ(run.status, 1) << program << run.output;
    EXPECT_TRUE(run.output.ends_with(
        "Hoofline needs a graphical display (WAYLAND_DISPLAY=wayland-hoofline cannot be used)\n"))
        << program << run.output;
  }
  ::close(compositor);
  EXPECT_FALSE(fs::exists(log())) << "nothing was started";
}

// The check turns away no display that works: the offscreen platform needs none even with an
// unreachable DISPLAY, and a real X server is used when it answers.
TEST_F(LauncherProgramTest, AnOffscreenPlatformOrARealXServerStartsTheLauncher) {
  fs::create_directories(desktop());
  const fixture::XvfbServer xvfb;
  std::vector<std::vector<std::string>> extras = {{"DISPLAY=:987"}};
  if (xvfb.started()) extras.push_back({"DISPLAY=" + xvfb.display()});
  for (const std::vector<std::string>& extra : extras) {
    std::vector<std::string> environment = Environment("64");
    if (extra.front() != "DISPLAY=:987") {
      std::erase_if(environment,
                    [](const std::string& v) { return v.starts_with("QT_QPA_PLATFORM="); });
    }
    environment.insert(environment.end(), extra.begin(), extra.end());
    fs::remove(log());
    auto launcher = Start(environment, profile_ + "/out.txt");
    ASSERT_TRUE(launcher->WaitForEnd(20)) << extra.front();
    EXPECT_EQ(launcher->exitStatus(), 0)
        << extra.front() << test::ReadWholeFile(profile_ + "/out.txt");
    EXPECT_EQ(ReadLines(log()), Lines{"Exec/Hoofline32|" + canonicalData() + "|0"})
        << extra.front();
  }
  if (!xvfb.started()) GTEST_SKIP() << "no Xvfb here: only the offscreen platform was tried";
}

TEST_F(LauncherProgramTest, RelativeUserProfileIsTakenFromTheFolderCurrentAtStart) {
  fs::create_directories(desktop());
  const fs::path saved = fs::current_path();
  fs::current_path(fs::path(profile_).parent_path());
  auto launcher =
      Start(Environment("64", fs::path(profile_).filename().string()), profile_ + "/out.txt");
  fs::current_path(saved);

  ASSERT_TRUE(launcher->WaitForEnd(20)) << test::ReadWholeFile(profile_ + "/out.txt");
  EXPECT_EQ(launcher->exitStatus(), 0) << test::ReadWholeFile(profile_ + "/out.txt");
  EXPECT_EQ(ReadLines(log()), Lines{"Exec/Hoofline32|" + canonicalData() + "|0"});
  EXPECT_EQ(KeyValue(test::ReadWholeFile(desktop() + "/Quillmoor HOOFLINE-32.desktop"), "Exec"),
            data_ + "/Exec/Hoofline32");
}

TEST_F(LauncherProgramTest, NoPrivateFolderForTheLockIsToldAndNothingIsStarted) {
  fs::create_directories(desktop());
  // No runtime folder, and a file where the cache folder should be: no private lock folder.
  std::ofstream(profile_ + "/.cache") << "not a folder\n";
  std::vector<std::string> environment;
  for (const std::string& variable : Environment("64"))
    if (variable.rfind("XDG_RUNTIME_DIR=", 0) != 0) environment.push_back(variable);
  auto launcher = Start(environment, profile_ + "/out.txt");

  ASSERT_TRUE(test::WaitForText(profile_ + "/out.txt",
                                "Hoofline16 cannot make sure that only one copy of it runs", 20));
  EXPECT_NE(test::ReadWholeFile(profile_ + "/out.txt").find("XDG_RUNTIME_DIR is not set"),
            std::string::npos);
  // The message box waits for the user; nothing was started or written.
  EXPECT_TRUE(launcher->Running());
  launcher->Kill();
  EXPECT_FALSE(fs::exists(log()));
  EXPECT_TRUE(test::FolderEntries(desktop()).empty());
}

}  // namespace
}  // namespace hoofline
