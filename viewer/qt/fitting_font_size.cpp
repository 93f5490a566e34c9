#include "viewer/qt/fitting_font_size.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "platform/qt/font_mapping.h"

namespace hoofline {

namespace {

double TextWidth(const QString& family, int pixels, int characters) {
  return QFontMetricsF(MappedPixelFont(family, pixels))
      .horizontalAdvance(QString(characters, QChar('W')));
}

// The largest size from `smallest` to `largest` for which `fits` holds, searched from `start`
// up or down; `smallest` when none fits.
template <typename Fits>
int LargestFitting(int start, int smallest, int largest, const Fits& fits) {
  int pixels = start;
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

// The width of `characters` 'W's at other sizes of the probe's own font file, without a font
// of each size: the probe's FreeType face set to that size, its hinted advance as text layout
// adds it up. No font configuration match, which is most of what a new font size costs.
class ResizedProbe {
 public:
  ResizedProbe(const QFont& probe, int characters)
      : font_(QRawFont::fromFont(probe)), characters_(characters) {
    const QList<quint32> glyphs = font_.glyphIndexesForString(QStringLiteral("W"));
    if (glyphs.size() == 1 && glyphs.front() != 0) glyph_ = glyphs.front();
  }
  bool usable() const { return font_.isValid() && glyph_ != 0; }
  double Width(int pixels) const {
    QRawFont sized = font_;
    sized.setPixelSize(pixels);
    const QList<QPointF> advances = sized.advancesForGlyphIndexes(QList<quint32>{glyph_});
    return advances.isEmpty() ? -1 : characters_ * advances.front().x();
  }

 private:
  QRawFont font_;
  int characters_;
  quint32 glyph_ = 0;
};

}  // namespace

int FittingPixelSize(const QString& family, int characters, double room, int smallest, int largest,
                     int probePixels) {
  if (largest <= smallest) return largest;
  const QFont probe = MappedPixelFont(family, probePixels);
  const double probeWidth = QFontMetricsF(probe).horizontalAdvance(QString(characters, QChar('W')));
  int start = largest;
  if (probeWidth > 0) {
    const double estimate = std::floor(room * probePixels / probeWidth);
    start = static_cast<int>(std::clamp<double>(estimate, smallest, largest));
  }
  const auto fits = [&](int pixels) { return TextWidth(family, pixels, characters) <= room; };
  // The sizes around the answer are tried on the resized probe, and the answer alone as a font
  // (the caller loads that font anyway). Where the resized probe's width at the answer is not
  // the font's own (another font file or other hinting at that size), every size is tried as a
  // font.
  const ResizedProbe resized(probe, characters);
  if (resized.usable()) {
    const int pixels = LargestFitting(start, smallest, largest, [&](int size) {
      const double width = resized.Width(size);
      return width >= 0 && width <= room;
    });
    if (resized.Width(pixels) == TextWidth(family, pixels, characters)) return pixels;
  }
  return LargestFitting(start, smallest, largest, fits);
}

}  // namespace hoofline
