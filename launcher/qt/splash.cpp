/*
 * Prepares the splash window without showing it; RunLauncher shows, repaints and closes it around
 * the main window's creation.
 */
#include "launcher/qt/splash.h"

#include "launcher/launcher_core.h"

namespace hoofline::launcher {

Splash::Splash(QWidget* parent) : QWidget(parent) {
  setObjectName("Splash");
  setWindowTitle(QString::fromLatin1(kLauncherSplashCaption));
  move(720, 240);
  setFixedSize(336, 278);
}

}  // namespace hoofline::launcher
