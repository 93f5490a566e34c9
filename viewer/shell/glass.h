#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/shell/glass_lines.h"

namespace hoofline {

class ScreenLines;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kGlassBlack{0, 0, 0};
inline constexpr Rgb kGlassAqua{0, 255, 255};
inline constexpr Rgb kChartGrey{48, 48, 48};
inline constexpr Rgb kChartYellow{255, 255, 0};

// What the read-only text box GLASS holds: its lines (CP437 text, as ScreenLines stores it) and
// its two colours. The view draws this model, converting only the lines in view when it paints;
// it never keeps lines of its own.
class GlassModel {
 public:
  GlassLines lines;
  Rgb background = kGlassBlack;
  Rgb text = kGlassAqua;
  // The first line the view must bring into view after the latest change (the first of the
  // lines just added; 0 after a replace).
  std::size_t firstNewLine = 0;

  void Clear();
  void AddLine(const std::string& line);
  // Each colour is set only when it differs; true when either changed.
  bool SetColours(Rgb newBackground, Rgb newText);

  // Black and aqua; rows 1..24 of the screen are added after the lines already held.
  void AppendScreen(const ScreenLines& screen);
  // Dark grey and yellow; every line is removed, then rows 1..24 are added.
  void ReplaceScreen(const ScreenLines& screen);
};

}  // namespace hoofline
