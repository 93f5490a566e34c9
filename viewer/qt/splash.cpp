#include "viewer/qt/splash.h"

#include <QApplication>
#include <QScreen>

#include "platform/qt/window_placement.h"

namespace hoofline {

Splash::Splash() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint) {
  setObjectName("Splash");
  setFixedSize(384, 262);
}

void Splash::ShowNow(const QString& caption) {
  setWindowTitle(caption);
  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  KeepOnScreen(*this);
  repaint();
  // Once through the window system's queue, so that the window is really up on the screen
  // while the other windows are made.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace hoofline
