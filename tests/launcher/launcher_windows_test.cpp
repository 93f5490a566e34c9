/*
 * Drives the launcher's windows inside a running QApplication while a recorder stands in for the
 * system calls. Most tests stack the objects in one order: recorder, then core, then form, each
 * built on a reference to the one before, so the earlier ones must outlive the later. Timers fire
 * only while the event loop turns, which is why the tests wait through QTest instead of sleeping.
 * The message box handler and the application icon belong to the whole process, so a test that
 * changes either resets it before it ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "launcher/launcher_core.h"
#include "launcher/qt/launcher_program.h"
#include "launcher/qt/main_form.h"
#include "launcher/qt/splash.h"
#include "platform/qt/message_box.h"
#include "platform/qt/program_icon.h"
#include "platform/single_instance_lock.h"
#include "tests/launcher/recording_launcher_system.h"

namespace hoofline {
namespace {

constexpr char kOwn[] = "/home/ann/QuillmoorData/Hoofline/Exec/Hoofline16";

TEST(LauncherWindowsTest, SplashSitsAt720By240WithItsCaption) {
  launcher::Splash splash;
  splash.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  EXPECT_EQ(splash.windowTitle(), "    initializing...");
  EXPECT_EQ(splash.size(), QSize(336, 278));
  EXPECT_EQ(splash.pos(), QPoint(720, 240));
  EXPECT_TRUE(splash.findChildren<QWidget*>().isEmpty()) << "no controls";
}

TEST(LauncherWindowsTest, MainWindowIsCentredCaptionedAndEndsAfterTwoTicks) {
  test::RecordingLauncherSystem system;
  launcher::LauncherCore core(system, "/home/ann", true);
  launcher::MainForm form(core, kOwn);
  // Attached before the event loop first runs, since a spy counts only the signals sent after it
  // is connected.
  QSignalSpy ended(&form, &launcher::MainForm::ended);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  EXPECT_EQ(form.windowTitle(), kOwn);
  EXPECT_EQ(form.size(), QSize(336, 278));
  EXPECT_EQ(form.frameGeometry().center(),
            QGuiApplication::primaryScreen()->availableGeometry().center())
      << "centred on the screen";
  EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty()) << "no visible controls";
  ASSERT_NE(form.Timer1(), nullptr);
  EXPECT_TRUE(form.Timer1()->isActive()) << "running from the window's creation";
  EXPECT_EQ(form.Timer1()->interval(), 1000);

  // Turns the event loop until the first signal arrives; the ten seconds are only an upper limit
  // for a timer that ticks every 1000 ms.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() > 0; }, 10000));
  EXPECT_EQ(ended.count(), 1);
  EXPECT_FALSE(form.Timer1()->isActive());
  // The recorder puts each argument in brackets before "in" and the working folder after it, so
  // this line means no arguments and an empty working folder.
  EXPECT_EQ(std::count(system.calls.begin(), system.calls.end(), "start Exec/Hoofline32 in []"), 1);
}

TEST(LauncherWindowsTest, DataFolderOutOfReachShowsTheErrorWithoutStoppingTheTimer) {
  test::RecordingLauncherSystem system;
  system.failingFolders = {"/nowhere/QuillmoorData/Hoofline"};
  launcher::LauncherCore core(system, "/nowhere", true);
  launcher::MainForm form(core, kOwn);
  QSignalSpy ended(&form, &launcher::MainForm::ended);

  // findChild sees only the form's descendants, so a box created without a parent has to be looked
  // for among the top-level widgets.
  auto* box = form.findChild<QMessageBox*>("launcherErrorBox");
  if (box == nullptr) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "launcherErrorBox") box = qobject_cast<QMessageBox*>(w);
  }
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->text().contains("/nowhere/QuillmoorData/Hoofline"));
  EXPECT_FALSE(box->isModal()) << "the count of ticks goes on while the box is up";

  // Changing the interval of an active QTimer restarts it at the new pace. At 1000 ms the 30 ticks
  // would outlast the ten-second wait below.
  form.Timer1()->setInterval(1);  // the 30 ticks without the 30 seconds
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() > 0; }, 10000));
  // The recorder notes a chdir before it decides whether to fail it, so the refused try counts as
  // the one expected here.
  EXPECT_EQ(std::count_if(system.calls.begin(), system.calls.end(),
                          [](const std::string& call) { return call.starts_with("chdir"); }),
            1)
      << "only the one try at the data folder";
  EXPECT_EQ(std::count_if(system.calls.begin(), system.calls.end(),
                          [](const std::string& call) { return call.starts_with("start"); }),
            0);
}

TEST(LauncherWindowsTest, SecondLauncherWaitsThenShowsTheMessageAndEnds) {
  // Held in a local until the test ends, so RunLauncher finds the lock taken.
  SingleInstanceLock first = SingleInstanceLock::TryAcquire(launcher::kLauncherLockName);
  ASSERT_TRUE(first.held());
  QStringList shown;
  SetMessageBoxHandler([&](const QString& text) { shown << text; });

  EXPECT_EQ(launcher::RunLauncher("/home/ann/QuillmoorData/Hoofline/Exec/Hoofline16"), 0);

  // The handler refers to the local list, so it must be gone before that list is destroyed.
  SetMessageBoxHandler(nullptr);
  EXPECT_EQ(shown, QStringList{"Whoa!  Only one instance of Hoofline16.EXE at a time."});
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << "no window was created: " << w->objectName().toStdString();
}

TEST(LauncherWindowsTest, WindowsCarryTheProgramIconAtTheMenuEntrysSmallSize) {
  const QList<QSize> sizes = ProgramIcon().availableSizes();
  EXPECT_EQ(sizes, QList<QSize>{QSize(48, 48)});
  // Both pictures are converted to one format because QImage's comparison also takes the format
  // into account.
  const QImage icon =
      ProgramIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(icon.isNull()) << "the icon is built into the program";
  EXPECT_EQ(icon, QImage(":/hoofline/icons/hoofline-48.png")
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied))
      << "the packaged picture, pixel for pixel";
  // Counts pixels that are not fully transparent; more than 576 of the 2304 must be.
  int drawn = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) drawn += qAlpha(icon.pixel(x, y)) > 0 ? 1 : 0;
  }
  EXPECT_GT(drawn, 48 * 48 / 4) << "the horseshoe is drawn, not an empty picture";

  UseProgramIcon();
  EXPECT_EQ(QGuiApplication::desktopFileName(), "hoofline");
  test::RecordingLauncherSystem system;
  launcher::LauncherCore core(system, "/home/ann", true);
  launcher::MainForm form(core, kOwn);
  launcher::Splash splash;
  // The casts give both entries one type, without which the braced list could not be deduced.
  for (const QWidget* window :
       {static_cast<const QWidget*>(&form), static_cast<const QWidget*>(&splash)}) {
    EXPECT_EQ(window->windowIcon().availableSizes(), sizes) << window->objectName().toStdString();
  }
  // The application icon would otherwise carry over into later tests.
  QGuiApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace hoofline
