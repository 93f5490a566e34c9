#include "viewer/qt/viewer_app.h"

#include <QApplication>
#include <cstdio>

#include "common/environs.h"
#include "common/wow64.h"
#include "platform/own_program_path.h"
#include "platform/qt/message_box.h"
#include "platform/single_instance_lock.h"
#include "platform/startup_marks.h"
#include "viewer/database/database_error.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/splash.h"
#include "viewer/qt/startup_work.h"

namespace hoofline {

ViewerStart ViewerStartFromEnvironment(const char* argv0) {
  ViewerStart start;
  start.settings.programPath = OwnProgramPath(argv0);
  start.settings.userProfile = UserProfile();
  start.settings.isWow64 = IsWow64();
  return start;
}

int RunViewer(const ViewerStart& start) {
  StartupWork work(start.load);
  return RunViewer(start, work);
}

int RunViewer(const ViewerStart& start, StartupWork& work) {
  // A message box waits for the font configuration, which is read meanwhile on a worker.
  const auto tell = [&work](const QString& text) {
    work.WaitForFonts();
    ShowMessageBox(nullptr, text);
  };
  // The database is opened before anything else: a second copy reads it too before it finds
  // out that it is one.
  LoadResult loaded;
  try {
    loaded = work.TakeLoad();
    StartupMark("load taken");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Hoofline32: %s\n", error.what());
    tell(QString::fromLocal8Bit(error.what()));
    return 1;
  }
  Database& db = work.db();
  StartupGlobals& globals = work.globals();

  // Held until the process ends; the kernel frees it however the process ends.
  SingleInstanceLock lock = SingleInstanceLock::TryAcquire(start.lockName);
  if (lock.state() == SingleInstanceLock::State::HeldByOther) {
    tell(kSecondCopyMessage);
    db.CloseAll();
    return 0;
  }
  if (lock.state() == SingleInstanceLock::State::NoPrivateFolder) {
    // Two viewers unguarded would overwrite each other's History.Lst: the user is told instead.
    const std::string message = NoLockMessage("Hoofline32", lock);
    std::fprintf(stderr, "%s\n", message.c_str());
    tell(QString::fromStdString(message));
    db.CloseAll();
    return 1;
  }
  // A lock file that cannot be opened in the private folder does not keep the user from working.

  // The splash draws no text (its caption is the window title), so it is shown while the font
  // configuration may still be read; the main window waits for it.
  Splash splash;
  splash.ShowNow("    initializing...");
  StartupMark("splash shown");
  work.WaitForFonts();
  StartupMark("fonts read");
  MainForm mainForm(db, globals, start.settings);
  StartupMark("main window made");
  mainForm.CreateSideWindows();
  splash.close();
  StartupMark("splash closed");

  bool closed = false;
  QObject::connect(&mainForm, &MainForm::closed, qApp, [&closed] {
    closed = true;
    QCoreApplication::quit();
  });
  mainForm.show();
  mainForm.activateWindow();
  StartupMark("main window shown");
  // A file name in two letter cases: which one is read, on standard error and in the notice.
  std::string warnings;
  for (const std::string& warning : loaded.warnings) {
    std::fprintf(stderr, "Hoofline32: warning: %s\n", warning.c_str());
    warnings += (warnings.empty() ? "" : "\n") + warning;
  }
  if (!warnings.empty()) mainForm.ShowNotice(warnings);
  // Showing lets pending events run: a window closed already then needs no loop (and the quit it
  // asked for went to no loop).
  if (closed) return 0;
  return QApplication::exec();
}

}  // namespace hoofline
