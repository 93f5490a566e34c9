#include "platform/qt/program_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace hoofline {
namespace {

// One of the built-in PNG pictures. Read with its format named and no guessing: a reader that
// may guess asks every installed image format plugin first, which loads each of them (and
// their libraries) into the program.
QImage BuiltInPng(const QString& resource) {
  QImageReader reader(resource, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QIcon ProgramIcon() {
  return QIcon(QPixmap::fromImage(BuiltInPng(QStringLiteral(":/hoofline/icons/hoofline-48.png"))));
}

void UseProgramIcon() {
  QGuiApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("hoofline"));
}

}  // namespace hoofline
