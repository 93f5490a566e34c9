/*
 * Keeps text rows whose stored characters and visible length are separate. WriteLine and WriteAt
 * both go through CopyInto, which clips the text and leaves the length alone, so a row needs its
 * length from BlankScreen or SetRow before written text can be read back. row returns just the
 * visible part.
 */
#include "viewer/reports/screen_lines.h"

#include <algorithm>

namespace hoofline {

// The characters stay in storage; a row becomes visible again through BlankScreen or SetRow, which
// overwrite the part they show.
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

void ScreenLines::WriteLine(std::string_view text) {
  CopyInto(ScreenRow, ScreenColumn, text);
  ++ScreenRow;
  ScreenColumn = 1;
}

void ScreenLines::WriteAt(int row, int column, std::string_view text) {
  CopyInto(row, column, text);
}

void ScreenLines::CopyInto(int row, int column, std::string_view text) {
  if (row < 0 || row >= kRows) return;
  Row& r = rows_[row];
  // Characters before column 1 are skipped, those past column 127 dropped.
  const long long first = column;
  // Column -1 with "ABCD" gives skip 2 and start 1, so "CD" lands in columns 1 and 2.
  const long long skip = first < 1 ? 1 - first : 0;
  if (skip >= static_cast<long long>(text.size())) return;
  const long long start = first + skip;  // >= 1
  if (start > static_cast<long long>(kRowCapacity)) return;
  // Start 126 leaves room for 2 characters.
  const auto room = static_cast<std::size_t>(static_cast<long long>(kRowCapacity) - start + 1);
  const std::size_t count = std::min(text.size() - static_cast<std::size_t>(skip), room);
  std::copy_n(text.data() + skip, count, r.storage.begin() + (start - 1));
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
