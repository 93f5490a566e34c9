#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hoofline {

// The text screen behind GLASS: 64 rows (0..63) of CP437 text. Rows 1..24 are shown, rows
// 1..60 printed, row 0 neither. Each row is 127 bytes of storage plus a visible length: writes
// copy over the storage without changing the length, so text written past a row's length (or
// into an empty row) is kept but never seen.
class ScreenLines {
 public:
  static constexpr int kRows = 64;
  static constexpr std::size_t kRowCapacity = 127;
  static constexpr std::size_t kBlankWidth = 80;
  static constexpr int kBlankRows = 25;  // BlankScreen gives rows 1..25 their 80 blanks

  // The write position of WriteLine; columns count from 1.
  std::uint8_t ScreenRow = 0;
  std::uint8_t ScreenColumn = 0;

  // Every row empty; the write position 0, 0.
  void ClearScreen();
  // Rows 1..25 become 80 blanks; the write position row 1, column 1. Other rows untouched.
  void BlankScreen();
  // Copies text into row ScreenRow from column ScreenColumn, then moves to column 1 of the
  // next row. An empty text only moves on.
  void WriteLine(std::string_view text);
  // Copies text into `row` from `column`; the write position stays.
  void WriteAt(int row, int column, std::string_view text);

  // The visible text of row n (empty for a row outside 0..63).
  std::string row(int n) const;
  std::size_t RowLength(int n) const;
  // Sets row n's whole text (cut to 127 characters), as when GLASS lines are copied back.
  void SetRow(int n, const std::string& text);

 private:
  struct Row {
    std::array<char, kRowCapacity> storage{};
    std::uint8_t length = 0;
  };
  // Copies text over row `row`'s storage from `column`, dropping whatever falls outside
  // columns 1..127 or outside rows 0..63.
  void CopyInto(int row, int column, std::string_view text);

  std::array<Row, kRows> rows_{};
};

}  // namespace hoofline
