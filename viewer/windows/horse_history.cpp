#include "viewer/windows/horse_history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "viewer/windows/file_replacing.h"
#include "viewer/windows/list_box_keys.h"

namespace hoofline {

namespace {

const std::string kNoRow;

std::string Cut(const std::string& text) {
  return text.substr(0, HorseHistory::kMaxText);
}

std::string ErrnoText(int error) {
  return std::strerror(error);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

HorseHistory::HorseHistory() {
  rows_.fill(kEmptySlot);
}

const std::string& HorseHistory::Row(int i) const {
  if (i < 0 || i >= kRows) return kNoRow;
  return rows_[i];
}

void HorseHistory::SetRow(int i, const std::string& text) {
  if (i < 0 || i >= kRows) return;
  rows_[i] = Cut(text);
}

bool HorseHistory::IsEmptySlot(const std::string& row) {
  return row.empty() || row[0] == '@';
}

void HorseHistory::Select(int row) {
  selected_ = std::clamp(row, 0, kRows - 1);
}

void HorseHistory::MoveToFront(int k, std::string_view text) {
  // Row k takes the text first (the text may be a row's), then moves to the front in one turn
  // of rows 0..k: the rows keep their storage, and no name is copied.
  rows_[k].assign(text.data(), text.size());
  std::rotate(rows_.begin(), rows_.begin() + k, rows_.begin() + k + 1);
  selected_ = 0;
}

void HorseHistory::RecordHistoryName(const std::string& name) {
  const std::string_view text = std::string_view(name).substr(0, kMaxText);
  if (rows_[0] == text) return;
  int k = kRows - 1;
  for (int i = 1; i < kRows; ++i) {
    if (rows_[i] == text) {
      k = i;
      break;
    }
  }
  MoveToFront(k, text);
}

int HorseHistory::ChooseSelected() {
  const std::string text = Cut(rows_[selected_]);
  if (IsEmptySlot(text)) return kStayOpen;
  MoveToFront(selected_, text);
  return kModalChosen;
}

int HorseHistory::MouseDown(int row) {
  Select(row);
  return ChooseSelected();
}

int HorseHistory::KeyPress(int character) {
  if (character == kKeyEscape) return kModalCancelled;
  if (character == kKeyEnter) return ChooseSelected();
  return kStayOpen;
}

bool HorseHistory::KeyDown(int virtualKey) {
  const int last = kRows - 1;
  // Down does not step onto an empty slot, except from row 0.
  if (virtualKey == kKeyDown && selected_ < last && IsEmptySlot(rows_[selected_ + 1]) &&
      selected_ > 0) {
    --selected_;
  }
  // All rows are visible, so a page is the whole list less one row.
  const std::optional<int> moved = ListBoxMove(virtualKey, selected_, kRows, kRows);
  if (!moved) return false;
  selected_ = *moved;
  return true;
}

void HorseHistory::LoadHistoryFile(const std::string& path) {
  // Opened without waiting, and only a regular file is read: a pipe in the file's place would
  // block the start for ever, a device such as /dev/zero never ends.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return;
    throw HistoryFileError(path + ": " + ErrnoText(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    throw HistoryFileError(path + ": " + ErrnoText(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw HistoryFileError(
        path + ": " +
        (S_ISDIR(info.st_mode) ? ErrnoText(EISDIR) : std::string("not a regular file")));
  }
  std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
  if (!file) {
    const int error = errno;
    ::close(fd);
    throw HistoryFileError(path + ": " + ErrnoText(error));
  }
  // Lines are read byte by byte up to their ends, keeping only the first 31 characters, so a
  // huge or binary line costs no memory; a carriage return before the line feed is dropped.
  std::array<std::string, kRows> lines;
  int count = 0;
  std::string line;
  bool lineOpen = false;   // bytes have been read since the last line end
  bool pendingCr = false;  // a carriage return not yet known to end the line
  int c;
  while (count < kRows && (c = std::fgetc(file.get())) != EOF) {
    lineOpen = true;
    if (c == '\n') {
      lines[count++] = line;
      line.clear();
      pendingCr = false;
      lineOpen = false;
      continue;
    }
    if (pendingCr && line.size() < kMaxText) line.push_back('\r');
    pendingCr = (c == '\r');
    if (!pendingCr && line.size() < kMaxText) line.push_back(static_cast<char>(c));
  }
  if (std::ferror(file.get())) throw HistoryFileError(path + ": " + ErrnoText(errno));
  // A last line without its line feed still counts (a lone carriage return there ends it).
  if (count < kRows && lineOpen) lines[count++] = line;
  for (int j = 0; j < count; ++j) rows_[j] = lines[j];
}

void HorseHistory::SaveHistoryFile(const std::string& path) const {
  std::string content;
  for (const std::string& row : rows_) content += row + "\r\n";

  const int error = WriteFileReplacing(path, content, write_);
  if (error != 0) throw HistoryFileError(path + ": " + ErrnoText(error));
}

}  // namespace hoofline
