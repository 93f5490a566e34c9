#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "viewer/windows/file_replacing.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

// A History.Lst that could not be read or written; the message names the file and the cause.
class HistoryFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The 30 rows of the horse history list (HorseHistoryMenu), newest first,
// with its selection, the window's keys and the History.Lst file. The history window shows these
// rows; the main window and the horse report change them only through the calls below.
class HorseHistory {
 public:
  static constexpr int kRows = 30;
  static constexpr std::size_t kMaxText = 31;  // names are held in texts of at most 31 characters
  static constexpr const char* kEmptySlot = "@@@@@@@@@@@@@@@@@@@@";

  // Window results of the keys and the mouse: the window stays open, or closes chosen/cancelled.
  static constexpr int kStayOpen = hoofline::kStayOpen;

  HorseHistory();

  int RowCount() const { return kRows; }
  // Row i (0..29); an empty text for an index outside the list.
  const std::string& Row(int i) const;
  void SetRow(int i, const std::string& text);  // for loading and tests; cut to 31 characters
  // A row beginning with "@" is an empty slot; so is a completely empty row (only an empty line
  // in History.Lst can make one): neither can be chosen, and the Down rule steps over neither.
  static bool IsEmptySlot(const std::string& row);

  int Selected() const { return selected_; }
  void Select(int row);  // kept within 0..29

  // Move-to-front: the name becomes row 0 (an earlier copy is removed, else row 29 drops off)
  // and is selected. Showing the name already in row 0 changes nothing, not even the selection.
  void RecordHistoryName(const std::string& name);

  // Enter or a mouse press on the selected row: an empty slot keeps the window open; a name moves
  // to row 0 and the window closes with modal result 1. Returns kStayOpen or the modal result.
  int ChooseSelected();
  // A mouse press: the row under the pointer is selected first, then chosen.
  int MouseDown(int row);
  // A typed character: Esc cancels (modal result 2), Enter chooses; others kStayOpen.
  int KeyPress(int character);
  // A key going down on the list: the Down-arrow rule, then the list's own movement (Up, Down,
  // Page Up, Page Down, Home, End with all 30 rows visible). Returns whether the key was one
  // of those, i.e. consumed by the list.
  bool KeyDown(int virtualKey);

  // History.Lst. Loading a missing file changes nothing; it reads at most 30 lines (CR LF or LF
  // ends), keeping the first 31 characters of each. Saving writes all 30 rows, CR LF ended, to a
  // temporary file in the same folder and renames it over the old one, so a failed save leaves
  // the old file whole. Both raise HistoryFileError on an input/output error.
  void LoadHistoryFile(const std::string& path);
  void SaveHistoryFile(const std::string& path) const;
  // The save's writes go through this call, ::write's contract (unset: ::write itself), so
  // that a test can make the disk fill up half way through.
  using WriteCall = FileWriteCall;
  void SetWriteCall(WriteCall write) { write_ = std::move(write); }

 private:
  // Rows k-1 down to 0 move one row down (row k is overwritten); row 0 := text; select row 0.
  void MoveToFront(int k, std::string_view text);

  std::array<std::string, kRows> rows_;
  int selected_ = 0;
  WriteCall write_;
};

}  // namespace hoofline
