#include "platform/qt/program_icon.h"

#include <QGuiApplication>

namespace hoofline {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/hoofline/icons/hoofline-48.png"), QSize(48, 48));
  icon.addFile(QStringLiteral(":/hoofline/icons/hoofline-256.png"), QSize(256, 256));
  return icon;
}

void UseProgramIcon() {
  QGuiApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("hoofline"));
}

}  // namespace hoofline
