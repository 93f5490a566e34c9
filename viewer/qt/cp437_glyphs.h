#pragma once

#include <QChar>
#include <QFont>
#include <QRawFont>
#include <array>
#include <cstdint>

namespace hoofline {

// The glyph of every CP437 character in one font, looked up once: GLASS draws its rows glyph by
// glyph from this table instead of having each row's text shaped again on every paint (a
// character grid of one fixed-pitch font needs no shaping: each character is its font's glyph
// for that code point, at its font's advance).
class Cp437Glyphs {
 public:
  explicit Cp437Glyphs(const QFont& font);

  // The font's own glyphs (the font that the QFont draws in before any fallback).
  const QRawFont& rawFont() const { return rawFont_; }
  // Whether the font has the character; one it lacks is drawn by text in a fallback font.
  bool InFont(std::uint8_t byte) const { return inFont_[byte]; }
  quint32 GlyphIndex(std::uint8_t byte) const { return glyph_[byte]; }
  // The glyph's advance in pixels, as text layout gives it (asked of the font at the first use:
  // the font loads the glyph to tell it).
  qreal Advance(std::uint8_t byte) const;
  // The character as Unicode (every CP437 character lies in the Basic Multilingual Plane).
  static QChar Character(std::uint8_t byte);

 private:
  QRawFont rawFont_;
  std::array<bool, 256> inFont_{};
  std::array<quint32, 256> glyph_{};
  mutable std::array<qreal, 256> advance_{};
  mutable std::array<bool, 256> advanceKnown_{};
};

}  // namespace hoofline
