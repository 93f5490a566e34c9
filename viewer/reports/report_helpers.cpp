/*
 * Turns stored numbers into the short texts of the report lines: right-aligned decimals, race
 * times, figures on three scales, furlongs, lengths and class codes. The digit functions fill a
 * ShortText, a character buffer with a size, and several std::string functions just wrap them.
 * Columns are 1-based, and text that falls outside a line is dropped instead of growing it.
 */
#include "viewer/reports/report_helpers.h"

#include <algorithm>
#include <cmath>

namespace hoofline {

namespace {

// Appends text to a ShortText, dropping what does not fit.
void Append(ShortText& out, std::string_view text) {
  // The subtraction is unsigned, so out.size must never exceed the capacity; otherwise the free
  // space would wrap to a huge count.
  const std::size_t n = std::min(text.size(), out.chars.size() - out.size);
  std::copy_n(text.begin(), n, out.chars.begin() + static_cast<std::ptrdiff_t>(out.size));
  out.size += n;
}

void Append(ShortText& out, char c) {
  if (out.size < out.chars.size()) out.chars[out.size++] = c;
}

}  // namespace

// `width` is a minimum and never cuts: 7 in width 3 gives two blanks and "7", while 1234 in width
// 3 stays "1234". Widths above 20 count as 20, which is also the longest result, a sign and 19
// digits.
ShortText DecimalText(long long n, unsigned width) {
  // The magnitude as unsigned, so the most negative value has its digits too. Its digits are
  // counted first and written from the right end of a text of blanks.
  const unsigned long long magnitude =
      n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  std::size_t length = n < 0 ? 2 : 1;
  for (unsigned long long rest = magnitude; rest >= 10; rest /= 10) ++length;
  ShortText text;
  text.chars.fill(' ');
  text.size = std::max<std::size_t>(length, std::min(width, 20u));
  std::size_t at = text.size;
  unsigned long long rest = magnitude;
  // The body runs at least once, so zero still writes its "0".
  do {
    text.chars[--at] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (n < 0) text.chars[--at] = '-';
  return text;
}

ReportLine::ReportLine(std::string_view lineTemplate) {
  chars_.fill(' ');
  std::copy_n(lineTemplate.begin(), std::min<std::size_t>(lineTemplate.size(), kWidth),
              chars_.begin());
}

void ReportLine::PutClipped(int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long long col = static_cast<long long>(column) + static_cast<long long>(i);
    // Characters left of column 1 are skipped one by one, so the rest of the text still lands in
    // its proper columns.
    if (col < 1) continue;
    if (col > kWidth) break;
    chars_[static_cast<std::size_t>(col - 1)] = text[i];
  }
}

char ReportLine::At(int column) const {
  return column >= 1 && column <= kWidth ? chars_[static_cast<std::size_t>(column - 1)] : ' ';
}

std::string RaceTimeText(std::uint16_t t) {
  // The time is in hundredths of a second, 6000 to the minute: 7123 gives "1:11.23". A zero minute
  // is blanked at the end but its colon stays, so 5800 gives " :58.00".
  const unsigned rest = t % 6000u;
  // Seconds right-aligned in 2, a leading blank made "0": always two digits.
  const unsigned seconds = rest / 100u;
  const unsigned hundredths = rest % 100u;
  std::string result(7, ' ');
  result[0] = static_cast<char>('0' + t / 6000u);
  result[1] = ':';
  result[2] = static_cast<char>('0' + seconds / 10);
  result[3] = static_cast<char>('0' + seconds % 10);
  result[4] = '.';
  result[5] = static_cast<char>('0' + hundredths / 10);
  result[6] = static_cast<char>('0' + hundredths % 10);
  if (result[0] == '0') result[0] = ' ';
  return result;
}

// Bytes 0..240 become -120..120. Higher bytes become 255, which on its own clamps to the end of
// each scale below.
int FigureByte(std::uint8_t b) {
  return b <= 240 ? b - 120 : 255;
}

int Figure60(int x) {
  return std::clamp((x + 80) / 4, 0, 60);
}

// Runs opposite to Figure60: x = -80 or less gives 120, and 160 or more gives 0. For x = 40 the
// three scales give 30, 60 and 120.
int Figure120(int x) {
  return 120 - std::clamp((x + 80) / 2, 0, 120);
}

int Figure240(int x) {
  return 240 - std::clamp(x + 80, 0, 240);
}

ShortText TwoDigitDigits(int n) {
  ShortText text = DecimalText(n);
  // Only a one-character result gets the zero; "-5" and "123" pass unchanged.
  if (text.size == 1) {
    text.chars[1] = text.chars[0];
    text.chars[0] = '0';
    text.size = 2;
  }
  return text;
}

std::string TwoDigitText(int n) {
  return TwoDigitDigits(n).String();
}

std::string RightAligned(long long n, unsigned width) {
  return DecimalText(n, width).String();
}

std::string ThreeWideText(int n) {
  return RightAligned(n, 3);
}

ShortText RaceClassDigits(const std::array<std::uint8_t, 8>& block) {
  const unsigned flags = block[0];
  // Bytes 2 and 3 form a little-endian word whose low two bits are dropped: 0x50, 0xC3 is 50000,
  // so the value is 12500.
  const unsigned value = static_cast<unsigned>(block[2] | (block[3] << 8)) >> 2;
  const unsigned level = flags >> 5;
  ShortText text;
  // The order of tests matters: bit 0 wins over bit 1, and both win over bits 3-4. The level
  // shares the byte's top three bits, so 0x48 reads as "A2" and 0x08 as plain "A".
  if (flags & 1u) {
    Append(text, 'M');
    if (flags & 0xF8u) {
      Append(text, "SW");
    } else {
      Append(text, DecimalText(value).View());
    }
  } else if (flags & 2u) {
    Append(text, 'H');
    Append(text, DecimalText(value).View());
  } else {
    switch (flags & 24u) {
      case 8:
        Append(text, 'A');
        if (level) Append(text, static_cast<char>('0' + level));
        break;
      case 16:
        Append(text, 'H');
        break;
      case 24:
        Append(text, 'S');
        if (level) Append(text, static_cast<char>('0' + level));
        break;
      default:
        Append(text, 'C');
        Append(text, DecimalText(value).View());
        break;
    }
  }
  // Blanks added, then the first four characters.
  for (std::size_t i = text.size; i < 4; ++i) text.chars[i] = ' ';
  // Setting the size also cuts longer texts: "C12500" is shown as "C125".
  text.size = 4;
  return text;
}

std::string RaceClassText(const std::array<std::uint8_t, 8>& block) {
  return RaceClassDigits(block).String();
}

ShortText FurlongDigits(std::uint16_t yards) {
  // Tenths of a furlong are yards / 22. Away from a half the double yards / 220.0 rounds the
  // same way as the exact quotient. On a half (a remainder of 11) printf rounds the stored
  // double: fma gives the sign of its error exactly; a half stored exactly (0.75) goes to the
  // even digit.
  unsigned tenths = yards / 22u;
  const unsigned remainder = yards % 22u;
  if (remainder > 11) {
    ++tenths;
  } else if (remainder == 11) {
    // Both exact cases show the even rule: 55 yards (0.25) stays at 2 tenths, while 165 yards
    // (0.75) goes from 7 to 8.
    const double error = std::fma(yards / 220.0, 220.0, -static_cast<double>(yards));
    if (error > 0 || (error == 0 && tenths % 2 == 1)) ++tenths;
  }
  // Splitting after the rounding lets a carry reach the whole furlongs: 1750 yards rounds from 79
  // to 80 tenths and gives " 8.0".
  ShortText text = DecimalText(tenths / 10, 2);
  Append(text, '.');
  Append(text, static_cast<char>('0' + tenths % 10));
  return text;
}

std::string FurlongText(std::uint16_t yards) {
  return FurlongDigits(yards).String();
}

ShortText PersonColumnText(std::string_view name) {
  ShortText text;
  // A longer name is cut to the column width; a shorter one is not padded.
  text.size = std::min(name.size(), kPersonColumns);
  std::transform(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(text.size),
                 text.chars.begin(), LowerLetter);
  return text;
}

std::string PersonColumn(const std::string& name48) {
  return PersonColumnText(name48).String();
}

// The digit after the point counts quarter lengths, not tenths: a margin of 11 gives " 2.3", two
// and three quarters.
ShortText LengthsDigits(std::uint8_t margin) {
  ShortText text = DecimalText(margin >> 2, 2);
  Append(text, '.');
  Append(text, static_cast<char>('0' + (margin & 3)));
  return text;
}

ShortText MarginDigits(std::uint8_t margin) {
  if (margin <= 240) return LengthsDigits(margin);
  ShortText none;
  // The mark is four characters wide, like the number it replaces, so it fills the same columns.
  Append(none, "  - ");
  return none;
}

std::string MarginText(std::uint8_t margin) {
  return MarginDigits(margin).String();
}

void PutLengths(ReportLine& line, int column, char sign, std::uint8_t margin) {
  line.Put(column, sign);
  line.Put(column + 1, LengthsDigits(margin).View());
}

void PutText(std::string& line, int column, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The sum is taken in 64 bits, so a column near the int limit cannot overflow. The line keeps
    // its length, and text past its end is dropped.
    const long long col = static_cast<long long>(column) + static_cast<long long>(i);
    if (col < 1) continue;
    if (col > static_cast<long long>(line.size())) break;
    line[col - 1] = text[i];
  }
}

}  // namespace hoofline
