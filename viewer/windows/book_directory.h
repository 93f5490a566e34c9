#pragma once

#include <optional>
#include <string>
#include <vector>

#include "viewer/windows/window_keys.h"

namespace hoofline {

// The condition-book window (TPDFbooks) without its widgets: the "*.pdf" entries of the
// resources folder, sorted as the list control sorts, and the chosen one.
class BookDirectory {
 public:
  static constexpr int kVisibleRows = 16;
  static constexpr int kStayOpen = hoofline::kStayOpen;

  // FormShow: creates the folder (with missing parents) when it is missing, lists the names of
  // its entries that end in ".pdf" (letter case ignored, as the desktop's pattern search does),
  // sorted case-insensitively, and selects the first line (none for an empty list). A folder
  // that cannot be created or read gives an empty list.
  void FormShow(const std::string& resourcesFolder);

  const std::string& Folder() const { return folder_; }
  const std::vector<std::string>& Names() const { return names_; }
  int Selected() const { return selected_; }
  void Select(int line);

  // Enter -> kModalChosen, Esc -> kModalCancelled; every other character does nothing.
  int KeyPress(int character);
  // The navigation keys move the selection as a list box of 16 visible rows does.
  void KeyDown(int virtualKey);
  // Any mouse button: the line under the pointer is selected, then kModalChosen.
  int MouseDown(int line);
  // The list lost the focus: kModalCancelled.
  int FocusLost() const;

  // Folder + "/" + the selected name; nothing when no line is selected.
  std::optional<std::string> ChosenPath() const;

  // The list control's order: case-insensitive, then by bytes for names equal but for case.
  static bool ListOrder(const std::string& a, const std::string& b);
  static bool IsPdfName(const std::string& name);

 private:
  std::string folder_;
  std::vector<std::string> names_;
  int selected_ = -1;
};

}  // namespace hoofline
