#pragma once

#include <cstdint>
#include <string>

namespace hoofline {

// The IBM PC character set (code page 437) as it is drawn on screen: every byte has a glyph,
// the control range 0x01..0x1F included (smileys, card suits, arrows ...), 0x7F is the house
// and 0xFF the no-break space. Byte 0x00 shows as a blank. One table serves every output: the
// CLI, GLASS and the printed page.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The whole text, byte by byte, as UTF-8.
std::string Cp437ToUtf8(const std::string& text);

// One code point as UTF-8 (1 to 4 bytes).
std::string Utf8FromCodePoint(char32_t codePoint);

}  // namespace hoofline
