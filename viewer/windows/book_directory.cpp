/*
 * Lists the PDF entries of a folder and tracks which line is selected. FormShow must run first,
 * since it sets the folder, the names and the selection that the key and mouse handlers then work
 * on. The handlers return a modal result or kStayOpen, and ChosenPath afterwards turns the
 * selected line into a path.
 */
#include "viewer/windows/book_directory.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "viewer/windows/list_box_keys.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

namespace {

char Fold(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

}  // namespace

// The comparison covers the last four characters, so a name that is just ".pdf" also counts.
bool BookDirectory::IsPdfName(const std::string& name) {
  static const std::string kExtension = ".pdf";
  if (name.size() < kExtension.size()) return false;
  const std::string tail = name.substr(name.size() - kExtension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (Fold(tail[i]) != kExtension[i]) return false;
  }
  return true;
}

bool BookDirectory::ListOrder(const std::string& a, const std::string& b) {
  std::string fa(a), fb(b);
  for (char& c : fa) c = Fold(c);
  for (char& c : fb) c = Fold(c);
  // std::string compares characters as unsigned bytes.
  if (fa != fb) return fa < fb;
  // Without this tie-break, names differing in case alone would compare as equal and std::sort
  // could leave them in any order.
  return a < b;
}

void BookDirectory::FormShow(const std::string& resourcesFolder) {
  namespace fs = std::filesystem;
  folder_ = resourcesFolder;
  names_.clear();
  selected_ = -1;
  // The error_code overloads report failures here instead of throwing. Opening the folder sets it
  // afresh, so a folder that could not be created ends the loop before its first pass.
  std::error_code ec;
  const fs::path folder(resourcesFolder);
  if (resourcesFolder.empty()) return;
  if (!fs::exists(folder, ec)) fs::create_directories(folder, ec);
  fs::directory_iterator it(folder, ec), end;
  // Every kind of entry counts, as the pattern search with all attributes does.
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsPdfName(name)) names_.push_back(name);
  }
  std::sort(names_.begin(), names_.end(), ListOrder);
  if (!names_.empty()) selected_ = 0;
}

void BookDirectory::Select(int line) {
  if (line >= 0 && line < static_cast<int>(names_.size())) selected_ = line;
}

int BookDirectory::KeyPress(int character) {
  if (character == kKeyEnter) return kModalChosen;
  // Esc leaves the window as every other side window does (a list box alone has no way out).
  if (character == kKeyEscape) return kModalCancelled;
  return kStayOpen;
}

void BookDirectory::KeyDown(int virtualKey) {
  const int count = static_cast<int>(names_.size());
  // A key for which ListBoxMove returns no value keeps the present selection.
  selected_ = ListBoxMove(virtualKey, selected_, count, kVisibleRows).value_or(selected_);
}

int BookDirectory::MouseDown(int line) {
  Select(line);
  return kModalChosen;
}

int BookDirectory::FocusLost() const {
  return kModalCancelled;
}

std::optional<std::string> BookDirectory::ChosenPath() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(names_.size())) return std::nullopt;
  // "books" and "books/" both give "books/a.pdf".
  const bool slash = !folder_.empty() && folder_.back() == '/';
  return folder_ + (slash ? "" : "/") + names_[selected_];
}

}  // namespace hoofline
