#include "viewer/qt/fitting_font_size.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/qt/font_mapping.h"

namespace hoofline {

namespace {

double TextWidth(const QString& family, int pixels, int characters) {
  return QFontMetricsF(MappedPixelFont(family, pixels))
      .horizontalAdvance(QString(characters, QChar('W')));
}

}  // namespace

int FittingPixelSize(const QString& family, int characters, double room, int smallest, int largest,
                     int probePixels) {
  if (largest <= smallest) return largest;
  const auto fits = [&](int pixels) { return TextWidth(family, pixels, characters) <= room; };
  const double probeWidth = TextWidth(family, probePixels, characters);
  int pixels = largest;
  if (probeWidth > 0) {
    const double estimate = std::floor(room * probePixels / probeWidth);
    pixels = static_cast<int>(std::clamp<double>(estimate, smallest, largest));
  }
  if (fits(pixels)) {
    while (pixels < largest && fits(pixels + 1)) ++pixels;
    return pixels;
  }
  while (pixels > smallest) {
    --pixels;
    if (fits(pixels)) break;
  }
  return pixels;
}

}  // namespace hoofline
