#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hoofline {

// The lines GLASS holds, packed: GLASS keeps every line of every horse report until a chart
// replaces them, so the lines are stored once, back to back in blocks of 64 kB, with each run
// of three or more blanks stored as two bytes, and four bytes of index a line. Lines read back
// exactly as they were added (any bytes).
class GlassLines {
 public:
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;

    const_iterator(const GlassLines* lines, std::size_t index) : lines_(lines), index_(index) {}
    std::string operator*() const { return (*lines_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++index_;
      return was;
    }
    const_iterator& operator--() {
      --index_;
      return *this;
    }
    // Steps by n lines (tests compare stretches of GLASS, such as its last 24 lines).
    const_iterator operator+(difference_type n) const {
      return {lines_, static_cast<std::size_t>(static_cast<difference_type>(index_) + n)};
    }
    const_iterator operator-(difference_type n) const { return *this + (-n); }
    difference_type operator-(const const_iterator& other) const {
      return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    const GlassLines* lines_;
    std::size_t index_;
  };

  GlassLines() = default;
  GlassLines(const GlassLines& other);
  GlassLines& operator=(const GlassLines& other);
  GlassLines(GlassLines&&) noexcept = default;
  GlassLines& operator=(GlassLines&&) noexcept = default;

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // Line i as it was added; i must be below size(). A copy: change a line with Replace.
  const std::string operator[](std::size_t i) const;
  void push_back(std::string_view line);
  // Line i (below size()) becomes `line`.
  void Replace(std::size_t i, std::string_view line);
  // The first `count` lines kept (the rest removed, their blocks given back), or empty lines
  // added up to `count`.
  void resize(std::size_t count);
  // Every line removed and the blocks given back.
  void clear();

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, ends_.size()}; }

  friend bool operator==(const GlassLines& a, const GlassLines& b);

  // Bytes of storage in use, for the memory checks.
  std::size_t StoredBytes() const;

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

  // The packed bytes form one sequence cut into blocks; line i is the stretch from the end of
  // line i - 1 (0 for the first) to ends_[i].
  char ByteAt(std::size_t position) const;
  char& ByteAt(std::size_t position);

  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t used_ = 0;  // packed bytes held
  std::vector<std::uint32_t> ends_;
};

}  // namespace hoofline
