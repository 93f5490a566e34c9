#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hoofline {

// Fixed-width texts and figure scales shared by the horse report and the race chart.

// A short text held in place (numbers, furlongs, class texts): no allocation.
struct ShortText {
  std::array<char, 24> chars{};
  std::size_t size = 0;

  std::string_view View() const { return {chars.data(), size}; }
  std::string String() const { return std::string(View()); }
};

// n in decimal right-aligned in `width` (at most 20); longer numbers keep all digits.
ShortText DecimalText(long long n, unsigned width = 0);

// One 80-column report line being built: a copy of its template whose columns are written in
// place. Columns count from 1; whatever falls outside columns 1..80 is dropped.
class ReportLine {
 public:
  static constexpr int kWidth = 80;

  explicit ReportLine(std::string_view lineTemplate);

  void Put(int column, std::string_view text) {
    if (column >= 1 && column <= kWidth) {
      const auto first = static_cast<std::size_t>(column - 1);
      if (text.size() <= static_cast<std::size_t>(kWidth) - first) {
        for (std::size_t i = 0; i < text.size(); ++i) chars_[first + i] = text[i];
        return;
      }
    }
    PutClipped(column, text);
  }
  void Put(int column, char c) {
    if (column >= 1 && column <= kWidth) chars_[static_cast<std::size_t>(column - 1)] = c;
  }
  char At(int column) const;
  std::string_view Text() const { return {chars_.data(), chars_.size()}; }

 private:
  // Put for a text that reaches outside columns 1..80: only the part inside is written.
  void PutClipped(int column, std::string_view text);

  std::array<char, kWidth> chars_{};
};

// A running time in hundredths as m:ss.hh, 7 characters; a leading 0 minute shows as a blank
// (" :22.45", "1:10.23"). Ten minutes or more put the character after '9' in the minutes.
std::string RaceTimeText(std::uint16_t hundredths);

// A figure byte (bias 120) as its value -120..120, or 255 when above 240 (no figure).
int FigureByte(std::uint8_t b);

// A base + horse figure sum on the three display scales.
int Figure60(int x);   // (x + 80) / 4, limited to 0..60
int Figure120(int x);  // 120 - ((x + 80) / 2 limited to 0..120)
int Figure240(int x);  // 240 - (x + 80 limited to 0..240)

// n in decimal, one-character texts with a "0" in front ("07", "42", "-3").
ShortText TwoDigitDigits(int n);
std::string TwoDigitText(int n);
// n in decimal right-aligned in 3 ("  7", "118"); longer numbers keep all digits.
std::string ThreeWideText(int n);

// n in decimal right-aligned in `width`; longer numbers keep all digits.
std::string RightAligned(long long n, unsigned width);

// The 4-character class text of a race class block (MSW, M40, H12, A2, S1, H, C16 ...).
ShortText RaceClassDigits(const std::array<std::uint8_t, 8>& block);
std::string RaceClassText(const std::array<std::uint8_t, 8>& block);

// A distance in yards as furlongs, right-aligned with one decimal in 4 (" 6.0", "10.0"),
// rounded exactly as printf's "%4.1f" rounds yards / 220.0.
ShortText FurlongDigits(std::uint16_t yards);
std::string FurlongText(std::uint16_t yards);

// A person's name as a report column: its first kPersonColumns characters, A..Z lowered.
inline constexpr std::size_t kPersonColumns = 14;
constexpr char LowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
ShortText PersonColumnText(std::string_view name);
std::string PersonColumn(const std::string& name48);
// The person column at `column`, from a reader that writes the name's first kPersonColumns
// characters at the pointer it is given (a store's NameInto); lowered where it was written.
template <typename NameInto>
void PutPerson(ReportLine& line, int column, NameInto&& nameInto) {
  std::array<char, kPersonColumns> name;
  nameInto(name.data());
  for (char& c : name) c = LowerLetter(c);
  line.Put(column, std::string_view(name.data(), name.size()));
}

// A margin byte (quarter lengths) as whole lengths right-aligned in 2, a point and the quarters
// (" 2.1"); the margin texts give "  - " instead for a byte above 240 (no margin).
ShortText LengthsDigits(std::uint8_t margin);
ShortText MarginDigits(std::uint8_t margin);
std::string MarginText(std::uint8_t margin);
// `sign` and LengthsDigits (margin) from `column` on: 5 columns.
void PutLengths(ReportLine& line, int column, char sign, std::uint8_t margin);

// Copies text over `line` from 1-based `column`, cut at the line's end; the length stays.
void PutText(std::string& line, int column, const std::string& text);

}  // namespace hoofline
