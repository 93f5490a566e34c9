/*
 * Prints the screen's rows page by page. HardCopy takes the rows per page from PageFit, starts the
 * document, and only then asks for the page height, which LinePitch turns into the row spacing. A
 * refused start ends the job before any other printer call.
 */
#include "viewer/shell/hard_copy.h"

#include "viewer/reports/screen_lines.h"

namespace hoofline {

namespace {

constexpr int kPrintedRows = 60;

std::uint16_t RoundDown4(std::uint16_t v) {
  return static_cast<std::uint16_t>(v & ~3u);
}
std::uint16_t RoundUp4(std::uint16_t v) {
  return static_cast<std::uint16_t>((v + 3u) & ~3u);
}

// 20 becomes 32, 63 becomes 60 and 90 becomes 64.
std::uint16_t IntoPageRange(std::uint16_t v) {
  if (v < 32) v = 32;
  if (v > 64) v = 64;
  return RoundDown4(v);
}

// Box-drawing and every other code above 127 print as "-".
std::string Printable(std::string row) {
  for (char& c : row)
    if (static_cast<unsigned char>(c) > 127) c = '-';
  return row;
}

}  // namespace

std::uint16_t PageFit(std::uint16_t shortest, std::uint16_t longest, std::uint16_t count) {
  std::uint16_t a = IntoPageRange(shortest);
  const std::uint16_t b = IntoPageRange(longest);
  if (b < a) a = b;
  if (a >= count) return a;
  if (b >= count) return RoundUp4(count);
  // Two pages suffice, so the rows are halved: 100 rows between 32 and 64 give 50, rounded up to
  // 52, leaving 48 for page two.
  if (count <= 2u * b) {
    std::uint16_t r = RoundUp4(static_cast<std::uint16_t>(RoundUp4(count) / 2));
    if (r < a) r = a;
    if (r > b) r = b;
    return r;
  }
  return a;
}

// Height 6600 with 60 rows gives 99000 / 1020, cut to 97.
int LinePitch(int pageHeight, int pageLength) {
  // 0.9375 / 1.0625 = 15 / 17: integer arithmetic gives the exact truncation.
  const long long numerator = 15LL * pageHeight;
  const long long denominator = 17LL * pageLength;
  if (denominator == 0) return 0;
  return static_cast<int>(numerator / denominator);
}

bool HardCopy(const ScreenLines& screen, const std::string& title, HardCopyPrinter& printer,
              std::uint16_t shortest, std::uint16_t longest) {
  const int pageLength = PageFit(shortest, longest, kPrintedRows);
  if (!printer.BeginDoc(title)) return false;
  const int pitch = LinePitch(printer.PageHeight(), pageLength);
  const int quarter = pitch / 4;
  int k = 0;
  int y = 0;
  for (int n = 1; n <= kPrintedRows; ++n) {
    // Tested before a row is drawn, so a full last page isn't followed by an empty one.
    if (k == pageLength) {
      k = 0;
      printer.NewPage();
    }
    if (k == 0) {
      printer.SetFont("Courier New", 24, true);
      printer.TextOut(525, 75, title);
      // The title left the 24-point font set; the rows need theirs back on each page.
      printer.SetFont("Courier New", 12, true);
      y = quarter / 2 + 325;
    }
    ++k;
    printer.TextOut(0, y, Printable(screen.row(n)));
    y += pitch;
  }
  printer.EndDoc();
  return true;
}

}  // namespace hoofline
