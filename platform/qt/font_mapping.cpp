/*
 * Builds a Qt font from a Windows family name in two steps: family, style hints and weight first,
 * then the size in pixels or in points.
 */
#include "platform/qt/font_mapping.h"

#include <QStringList>

namespace hoofline {
namespace {

const QStringList& FixedPitchFamilies() {
  static const QStringList families{"Lucida Console", "Consolas", "Terminal", "Courier New",
                                    "Courier"};
  return families;
}

QFont BaseFont(const QString& windowsFamily, bool bold) {
  QFont font(MappedFontFamily(windowsFamily));
  // The hints follow the name asked for, not the mapped one: "DejaVu Sans Mono" is not in the
  // list, so asked for directly it gets no monospace hint.
  if (IsFixedPitchFamily(windowsFamily)) {
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  } else if (windowsFamily.compare("MS Sans Serif", Qt::CaseInsensitive) == 0) {
    font.setStyleHint(QFont::SansSerif);
  }
  font.setBold(bold);
  return font;
}

}  // namespace

bool IsFixedPitchFamily(const QString& windowsFamily) {
  // Whole names are compared, whatever their case: "CONSOLAS" matches, "Consolas Bold" does not.
  return FixedPitchFamilies().contains(windowsFamily, Qt::CaseInsensitive);
}

QString MappedFontFamily(const QString& windowsFamily) {
  if (IsFixedPitchFamily(windowsFamily)) return QStringLiteral("DejaVu Sans Mono");
  if (windowsFamily.compare("MS Sans Serif", Qt::CaseInsensitive) == 0) {
    return QStringLiteral("DejaVu Sans");
  }
  return windowsFamily;
}

QFont MappedPixelFont(const QString& windowsFamily, int pixelSize, bool bold) {
  QFont font = BaseFont(windowsFamily, bold);
  font.setPixelSize(pixelSize);
  return font;
}

QFont MappedPointFont(const QString& windowsFamily, int pointSize, bool bold) {
  QFont font = BaseFont(windowsFamily, bold);
  font.setPointSize(pointSize);
  return font;
}

}  // namespace hoofline
