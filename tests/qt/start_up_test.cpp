// The viewer's start: the load first, then the single-instance check, the windows and the loop.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>

#include "platform/qt/message_box.h"
#include "platform/single_instance_lock.h"
#include "tests/qt/gui_fixture.h"
#include "tests/support/scoped_variable.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/help_form.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/qt/side_windows.h"
#include "viewer/qt/splash.h"
#include "viewer/qt/viewer_app.h"

namespace hoofline::gui_test {
namespace {

// Runs the whole viewer through RunViewer on a fixture database and checks its exit code, its
// messages and the files it leaves. SetUp fills `start_` and sends message boxes to `messages_`; a
// test then removes a file, takes the lock or changes the environment before the run. Where the
// start is refused, RunViewer returns by itself and is called directly. Where the viewer comes up,
// it returns only after the main window closes, so RunAndClose sets a timer beforehand that finds
// and closes that window.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world has to be in the fixture before the folders are made from it, and the load and
    // settings come from those folders.
    World::Build(fixture_);
    folders_ = std::make_unique<ViewerFolders>(fixture_);
    start_.load = folders_->Load();
    start_.settings = folders_->Settings(opener_);
    // A lock of this test's own, so that a viewer the user runs meanwhile is not disturbed.
    start_.lockName = "!Hoofline32-test-" + std::to_string(::getpid()) + "@@@";
    SetMessageBoxHandler([this](const QString& text) { messages_ << text; });
  }
  // The handler captures `this`, so it must not outlast the test object.
  void TearDown() override { SetMessageBoxHandler(nullptr); }

  // Runs the viewer; once its main window is up, `whileRunning` sees it, then it is closed.
  int RunAndClose(const std::function<void(MainForm*)>& whileRunning = {}) {
    auto poll = std::make_shared<std::function<void(int)>>();
    // The function refers to itself weakly, as a shared pointer to itself would keep it alive for
    // good. The timer callback that runs it holds the shared pointer, so lock() succeeds during a
    // call.
    std::weak_ptr<std::function<void(int)>> self = poll;
    *poll = [this, whileRunning, self](int remaining) {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<MainForm*>(w);
        // Up: shown, active, the keyboard in the name field.
        if (form != nullptr && form->isActiveWindow() &&
            QApplication::focusWidget() == form->nameEdit()) {
          sawMainWindow_ = true;
          if (whileRunning) whileRunning(form);
          form->close();
          return;
        }
      }
      // Each pass takes off 10 for its 10 ms, so the search stops after about ten seconds without
      // a main window.
      if (remaining <= 0) return;
      auto next = self.lock();
      QTimer::singleShot(10, [next, remaining] { (*next)(remaining - 10); });
    };
    // Queued before the run, because control does not come back here until the viewer has ended.
    QTimer::singleShot(0, [poll] { (*poll)(10000); });
    return RunViewer(start_);
  }

  // Qt lists hidden top-level widgets too, so false means that no main window exists, not just
  // that none shows.
  static bool AnyMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<MainForm*>(w) != nullptr) return true;
    }
    return false;
  }

  fixture::FixtureDatabase fixture_;
  std::unique_ptr<ViewerFolders> folders_;
  RecordingOpener opener_;
  ViewerStart start_;
  QStringList messages_;
  bool sawMainWindow_ = false;
};

TEST_F(StartUp, RunsUntilTheMainWindowClosesThenSavesTheHistory) {
  bool splashGone = false;
  const int code = RunAndClose([&](MainForm* form) {
    // Starts as true here and falls back if a splash is still visible; left at false, it would
    // tell that the callback never ran.
    splashGone = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<Splash*>(w) != nullptr && w->isVisible()) splashGone = false;
    }
    // The side windows and the help window are made when first opened, not at start.
    EXPECT_TRUE(form->findChildren<ModalSideWindow*>().isEmpty());
    EXPECT_EQ(form->findChild<HelpForm*>(), nullptr);
    EXPECT_EQ(form->glass()->lines().size(), 24);
    EXPECT_EQ(form->windowTitle(), QString::fromStdString(start_.settings.programPath));
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(sawMainWindow_);
  EXPECT_TRUE(splashGone);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_TRUE(std::filesystem::exists(folders_->Resources() + "/History.Lst"));
  EXPECT_FALSE(AnyMainWindow());
}

TEST_F(StartUp, ADatabaseThatCannotBeOpenedEndsTheProgramBeforeAnyWindow) {
  // SetUp has already made the folders, so the file goes missing just before the viewer opens the
  // database.
  std::filesystem::remove(folders_->Data() + "/HORSE.IDX");
  ::testing::internal::CaptureStderr();
  const int code = RunViewer(start_);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).contains("HORSE.IDX")) << messages_.at(0).toStdString();
  // The same file must be named both in the message box and on the error stream.
  EXPECT_NE(errors.find("HORSE.IDX"), std::string::npos) << errors;
  EXPECT_FALSE(AnyMainWindow());
  // Nothing of the run was written: no lock was taken, no history saved.
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(start_.lockName).held());
  EXPECT_FALSE(std::filesystem::exists(folders_->Resources() + "/History.Lst"));
}

TEST_F(StartUp, ASecondCopyIsRefusedWithItsMessage) {
  // Kept in a variable, so the lock stays held during the whole run below.
  SingleInstanceLock first = SingleInstanceLock::TryAcquire(start_.lockName);
  ASSERT_TRUE(first.held());
  // A refused second copy ends with 0, unlike the failures to start, which give a non-zero code.
  EXPECT_EQ(RunViewer(start_), 0);
  EXPECT_EQ(messages_, QStringList{"Whoa!  Only one instance of Hoofline32.EXE at a time."});
  EXPECT_FALSE(AnyMainWindow());
  EXPECT_FALSE(std::filesystem::exists(folders_->Desktop() + "/Quillmoor HOOFLINE-32.desktop"));
}

TEST_F(StartUp, NoPrivateFolderForTheLockIsToldAndTheViewerDoesNotRun) {
  // No runtime folder, and a file where the cache folder should be.
  fixture::TempDir home;
  // With `.cache` an ordinary file, no folder can be made beneath it.
  std::ofstream(home.File(".cache")) << "not a folder\n";
  fixture::ScopedVariable runtime("XDG_RUNTIME_DIR", nullptr);
  fixture::ScopedVariable cache("XDG_CACHE_HOME", nullptr);
  // `home` is declared before the variables, so they are put back before the folder is removed.
  fixture::ScopedVariable homeVariable("HOME", home.Path().c_str());
  ::testing::internal::CaptureStderr();
  const int code = RunViewer(start_);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).startsWith("Hoofline32 cannot make sure that only one copy"))
      << messages_.at(0).toStdString();
  EXPECT_TRUE(messages_.at(0).contains("XDG_RUNTIME_DIR is not set"));
  EXPECT_NE(errors.find("Hoofline32 cannot make sure"), std::string::npos) << errors;
  EXPECT_FALSE(AnyMainWindow());
  EXPECT_FALSE(std::filesystem::exists(folders_->Resources() + "/History.Lst"));
}

TEST_F(StartUp, ACopyThatWasKilledLeavesTheLockFree) {
  // Worked out before the fork, as it is no plain system call.
  const std::string lockFile = SingleInstanceLockPath(start_.lockName);
  // The child writes one byte once it has the lock, so the parent does not test the lock too
  // early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    // The other copy: holds the lock until it is killed (system calls only after fork).
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    const char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char byte = 0;
  // If the child fails, it exits and the last write end closes; read then returns 0 and the test
  // fails instead of hanging.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(SingleInstanceLock::TryAcquire(start_.lockName).state(),
            SingleInstanceLock::State::HeldByOther);
  ::kill(holder, SIGKILL);
  int status = 0;
  // Once the child is reaped, its descriptors are closed and its lock is gone, so the run below
  // does not race with its death.
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);

  EXPECT_TRUE(std::filesystem::exists(lockFile));  // the killed copy's file is still there
  // The leftover file does not matter: the kernel's lock on it decides, and that ended with the
  // process.
  EXPECT_EQ(RunAndClose(), 0);
  EXPECT_TRUE(sawMainWindow_);
  EXPECT_TRUE(messages_.isEmpty());
}

}  // namespace
}  // namespace hoofline::gui_test
