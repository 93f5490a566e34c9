/*
 * Looks up the font's glyphs for the 256 CP437 bytes once, at construction; a byte's advance width
 * is measured on first request and then kept.
 */
#include "viewer/qt/cp437_glyphs.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QString>

#include "common/cp437.h"

namespace hoofline {

Cp437Glyphs::Cp437Glyphs(const QFont& font) : rawFont_(QRawFont::fromFont(font)) {
  const QFontMetricsF metrics(font);
  QString characters;
  for (int byte = 0; byte < 256; ++byte) characters += Character(static_cast<std::uint8_t>(byte));
  const QList<quint32> glyphs = rawFont_.glyphIndexesForString(characters);
  // Each byte added exactly one QChar, so the byte value indexes both characters and glyphs; a
  // shorter glyph list ends the loop early.
  for (int byte = 0; byte < 256 && byte < glyphs.size(); ++byte) {
    inFont_[byte] = metrics.inFont(characters[byte]);
    glyph_[byte] = glyphs[byte];
  }
}

QChar Cp437Glyphs::Character(std::uint8_t byte) {
  return QChar(static_cast<char16_t>(Cp437ToUnicode(byte)));
}

qreal Cp437Glyphs::Advance(std::uint8_t byte) const {
  if (!advanceKnown_[byte]) {
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(QList<quint32>{glyph_[byte]});
    // An empty answer is kept as width 0 and not asked for again.
    advance_[byte] = advances.isEmpty() ? 0 : advances.front().x();
    advanceKnown_[byte] = true;
  }
  return advance_[byte];
}

}  // namespace hoofline
