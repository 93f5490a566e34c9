/*
 * Stores text lines packed back to back and unpacks one each time it is read. push_back packs a
 * line, spreads its bytes over the blocks and records where it ends; operator[] finds a line
 * between two such ends and expands it. Between calls used_ equals the last entry of ends_, or 0
 * with no lines, and resize and clear must keep that true because push_back writes at used_.
 */
#include "viewer/shell/glass_lines.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace hoofline {

namespace {

// Packing: byte 0 starts a two-byte code. 0, n (n >= 1) stands for n blanks; 0, 0 for the byte
// 0 itself. Every other byte stands for itself.
constexpr char kEscape = '\0';
// Two blanks would take two bytes as a code as well, so packing gains from three on.
constexpr std::size_t kShortestRun = 3;
// The count must fit one byte: 300 blanks become 0, 255, 0, 45.
constexpr std::size_t kLongestRun = 255;

std::string Pack(std::string_view line) {
  std::string packed;
  packed.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      std::size_t run = 1;
      while (i + run < line.size() && line[i + run] == ' ' && run < kLongestRun) ++run;
      if (run >= kShortestRun) {
        packed += kEscape;
        packed += static_cast<char>(run);
      } else {
        packed.append(run, ' ');
      }
      i += run;
      continue;
    }
    // A 0 in the text is doubled; a run's count is at least 3, so it can't be mistaken for this
    // pair.
    if (line[i] == kEscape) packed += kEscape;
    packed += line[i];
    ++i;
  }
  return packed;
}

}  // namespace

GlassLines::GlassLines(const GlassLines& other) {
  *this = other;
}

// The blocks have a single owner each and can't be shared, so the lines are unpacked and packed
// anew into blocks of this object.
GlassLines& GlassLines::operator=(const GlassLines& other) {
  if (this == &other) return *this;
  clear();
  for (std::size_t i = 0; i < other.size(); ++i) push_back(other[i]);
  return *this;
}

char GlassLines::ByteAt(std::size_t position) const {
  return blocks_[position / kBlockBytes][position % kBlockBytes];
}

char& GlassLines::ByteAt(std::size_t position) {
  return blocks_[position / kBlockBytes][position % kBlockBytes];
}

const std::string GlassLines::operator[](std::size_t i) const {
  // at() throws std::out_of_range for a bad index, which also guards the plain ends_[i - 1] below.
  const std::size_t last = ends_.at(i);
  std::size_t at = i == 0 ? 0 : ends_[i - 1];
  std::string line;
  line.reserve(128);
  while (at < last) {
    const char c = ByteAt(at++);
    if (c != kEscape || at >= last) {
      line += c;
      continue;
    }
    const auto code = static_cast<unsigned char>(ByteAt(at++));
    if (code == 0) {
      line += kEscape;
    } else {
      line.append(code, ' ');
    }
  }
  return line;
}

void GlassLines::push_back(std::string_view line) {
  const std::string packed = Pack(line);
  // Ends are kept in 32 bits. The test comes before the first byte is stored, so a refused line
  // leaves the lines as they were.
  if (used_ + packed.size() > 0xFFFFFFFFu) throw std::length_error("GLASS holds too many lines");
  for (const char c : packed) {
    // A line may cross from one block into the next, hence the test at each byte.
    if (used_ == blocks_.size() * kBlockBytes)
      blocks_.push_back(std::make_unique<char[]>(kBlockBytes));
    blocks_[used_ / kBlockBytes][used_ % kBlockBytes] = c;
    ++used_;
  }
  ends_.push_back(static_cast<std::uint32_t>(used_));
}

void GlassLines::Replace(std::size_t i, std::string_view line) {
  const std::size_t last = ends_.at(i);
  const std::size_t first = i == 0 ? 0 : ends_[i - 1];
  const std::string packed = Pack(line);
  // Equal packed lengths keep all later ends valid: 5 blanks can become 9 in place, since both
  // take two bytes.
  if (packed.size() == last - first) {
    for (std::size_t k = 0; k < packed.size(); ++k) ByteAt(first + k) = packed[k];
    return;
  }
  // Another packed length: the lines are laid down again.
  GlassLines rebuilt;
  for (std::size_t k = 0; k < size(); ++k) {
    if (k == i) {
      rebuilt.push_back(line);
    } else {
      rebuilt.push_back((*this)[k]);
    }
  }
  *this = std::move(rebuilt);
}

void GlassLines::resize(std::size_t count) {
  while (ends_.size() < count) push_back("");
  if (count >= ends_.size()) return;
  ends_.resize(count);
  used_ = ends_.empty() ? 0 : ends_.back();
  // Rounded up to whole blocks: 65536 bytes keep one block, 65537 keep two, 0 none.
  blocks_.resize((used_ + kBlockBytes - 1) / kBlockBytes);
}

void GlassLines::clear() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  ends_.clear();
  ends_.shrink_to_fit();
  used_ = 0;
}

bool operator==(const GlassLines& a, const GlassLines& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

std::size_t GlassLines::StoredBytes() const {
  return blocks_.size() * kBlockBytes + ends_.capacity() * sizeof(std::uint32_t);
}

}  // namespace hoofline
