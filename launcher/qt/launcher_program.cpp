#include "launcher/qt/launcher_program.h"

#include <QApplication>
#include <cstdio>

#include "common/environs.h"
#include "common/wow64.h"
#include "launcher/launcher_core.h"
#include "launcher/launcher_system.h"
#include "launcher/qt/main_form.h"
#include "launcher/qt/splash.h"
#include "platform/own_program_path.h"
#include "platform/qt/message_box.h"
#include "platform/single_instance_lock.h"

namespace hoofline::launcher {

int RunLauncher(const char* argv0) {
  // Made absolute now, before the data folder becomes the current folder.
  const std::string ownPath = OwnProgramPath(argv0);
  // The profile folder is read (and a relative one made absolute) now, for the same reason.
  const std::string& profile = UserProfile();

  SingleInstanceLock lock =
      SingleInstanceLock::Acquire(kLauncherLockName, kLauncherLockWaitMilliseconds);
  if (lock.state() == SingleInstanceLock::State::HeldByOther) {
    // Also on standard error, where a launcher started from a terminal or a script is read.
    std::fprintf(stderr, "%s\n", kLauncherOneInstanceMessage);
    ShowMessageBox(nullptr, QString::fromLatin1(kLauncherOneInstanceMessage));
    return 0;
  }
  if (lock.state() == SingleInstanceLock::State::NoPrivateFolder) {
    const std::string message = NoLockMessage("Hoofline16", lock);
    std::fprintf(stderr, "%s\n", message.c_str());
    ShowMessageBox(nullptr, QString::fromStdString(message));
    return 1;
  }
  // A lock file that cannot be opened in the private folder does not keep the user from working.

  Splash splash;
  splash.show();
  splash.repaint();

  SystemLauncherSystem system;
  LauncherCore core(system, profile, IsWow64());
  MainForm mainForm(core, ownPath);
  QObject::connect(&mainForm, &MainForm::ended, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);

  splash.close();
  mainForm.show();
  const int status = QApplication::exec();
  // Free for the next launcher at once, not only when the process is gone.
  lock.Release();
  return status;
}

}  // namespace hoofline::launcher
