/*
 * Sets up a fixed-size, titled window at a fixed screen position; showing it is left to the
 * caller.
 */
#include "launcher/qt/launcher_splash.h"

#include "launcher/launcher_core.h"

namespace hoofline::launcher {

TSplash::TSplash(QWidget* parent) : QWidget(parent) {
  setObjectName("TSplash");
  setWindowTitle(QString::fromLatin1(kLauncherSplashCaption));
  move(720, 240);
  setFixedSize(336, 278);
}

}  // namespace hoofline::launcher
