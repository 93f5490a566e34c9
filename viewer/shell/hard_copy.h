#pragma once

#include <cstdint>
#include <string>

namespace hoofline {

class ScreenLines;

// The printer a hard copy draws on, in device units from the top-left of the printable area.
// The Qt view puts a QPrinter (or a PDF file) behind it; the tests record the calls.
class HardCopyPrinter {
 public:
  virtual ~HardCopyPrinter() = default;
  // Starts the document; false when it cannot be started (no printer, cancelled): then nothing
  // else is called. `title` names the document (the report title, possibly empty).
  virtual bool BeginDoc(const std::string& title) = 0;
  virtual int PageHeight() = 0;  // dots
  virtual void SetFont(const std::string& name, int points, bool bold) = 0;
  // `text` is single-byte text with every code at most 127 (rows) or the title as it stands.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
};

// The number of rows on one page for `count` rows between the shortest and longest page
// lengths (each brought into 32..64 and down to a multiple of 4).
std::uint16_t PageFit(std::uint16_t shortest, std::uint16_t longest, std::uint16_t count);

// The page lengths the viewer's hard copy asks for. With 32 and 64, PageFit gives 60 for the 60
// printed rows: the whole screen on one page, its line pitch spread over the page height.
inline constexpr std::uint16_t kShortestPage = 32;
inline constexpr std::uint16_t kLongestPage = 64;

// The line pitch P = trunc(H x 0.9375 / (L x 1.0625)) in dots, computed exactly.
int LinePitch(int pageHeight, int pageLength);

// Prints rows 1..60 of the screen under `title` in "Courier New": the title at 24 points bold at
// (525, 75) on top of every page, the rows at 12 points bold from x 0, L = PageFit(shortest,
// longest, 60) rows a page, codes above 127 as "-". False when the document could not begin.
bool HardCopy(const ScreenLines& screen, const std::string& title, HardCopyPrinter& printer,
              std::uint16_t shortest = kShortestPage, std::uint16_t longest = kLongestPage);

}  // namespace hoofline
