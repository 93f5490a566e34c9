#include "viewer/reports/screen_lines.h"

#include <algorithm>

namespace hoofline {

void ScreenLines::ClearScreen() {
  for (Row& r : rows_) r.length = 0;
  ScreenRow = 0;
  ScreenColumn = 0;
}

void ScreenLines::BlankScreen() {
  for (int n = 1; n <= kBlankRows; ++n) {
    Row& r = rows_[n];
    std::fill_n(r.storage.begin(), kBlankWidth, ' ');
    r.length = static_cast<std::uint8_t>(kBlankWidth);
  }
  ScreenRow = 1;
  ScreenColumn = 1;
}

void ScreenLines::WriteLine(const std::string& text) {
  CopyInto(ScreenRow, ScreenColumn, text);
  ++ScreenRow;
  ScreenColumn = 1;
}

void ScreenLines::WriteAt(int row, int column, const std::string& text) {
  CopyInto(row, column, text);
}

void ScreenLines::CopyInto(int row, int column, const std::string& text) {
  if (row < 0 || row >= kRows) return;
  Row& r = rows_[row];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long long col = static_cast<long long>(column) + static_cast<long long>(i);
    if (col < 1) continue;
    if (col > static_cast<long long>(kRowCapacity)) break;
    r.storage[col - 1] = text[i];
  }
}

std::string ScreenLines::row(int n) const {
  if (n < 0 || n >= kRows) return {};
  const Row& r = rows_[n];
  return std::string(r.storage.data(), r.length);
}

std::size_t ScreenLines::RowLength(int n) const {
  if (n < 0 || n >= kRows) return 0;
  return rows_[n].length;
}

void ScreenLines::SetRow(int n, const std::string& text) {
  if (n < 0 || n >= kRows) return;
  Row& r = rows_[n];
  const std::size_t len = std::min(text.size(), kRowCapacity);
  std::copy_n(text.begin(), len, r.storage.begin());
  r.length = static_cast<std::uint8_t>(len);
}

}  // namespace hoofline
