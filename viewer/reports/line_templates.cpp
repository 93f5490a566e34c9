/*
 * Builds the four fixed 80-character lines of the horse report's box once each, as function-local
 * statics, and hands out references to them. Each accessor gives one builder a dash position and a
 * 23-character box string, laid over blanks from column 38, so edges, bars and tees line up from
 * row to row.
 */
#include "viewer/reports/line_templates.h"

#include "viewer/reports/report_helpers.h"

namespace hoofline {
namespace {

constexpr char kVertical = '\xB3';     // │
constexpr char kHorizontal = '\xC4';   // ─
constexpr char kTopLeft = '\xDA';      // ┌
constexpr char kTopRight = '\xBF';     // ┐
constexpr char kBottomLeft = '\xC0';   // └
constexpr char kBottomRight = '\xD9';  // ┘
constexpr char kTeeDown = '\xC2';      // ┬
constexpr char kTeeUp = '\xC1';        // ┴
constexpr char kTeeRight = '\xC3';     // ├
constexpr char kTeeLeft = '\xB4';      // ┤

// The box edge of columns 38..60: a corner, eight lines, a tee, twelve lines, a corner.
std::string BoxEdge(char left, char tee, char right) {
  // The tee lands in column 38 + 1 + 8 = 47, under the middle bar of the start lines.
  return std::string(1, left) + std::string(8, kHorizontal) + tee + std::string(12, kHorizontal) +
         right;
}

// `dashColumn` is 1-based, and 0 leaves the dash out. The box goes on last, so it would overwrite
// a dash in columns 38..60.
std::string Build(int dashColumn, char dash, const std::string& box) {
  std::string line(80, ' ');
  if (dashColumn > 0) line[dashColumn - 1] = dash;
  PutText(line, 38, box);
  return line;
}

}  // namespace

const std::string& HeaderTemplate() {
  static const std::string t = Build(3, '-', BoxEdge(kTopLeft, kTeeDown, kTopRight));
  return t;
}

const std::string& StartTemplate() {
  static const std::string t = Build(
      3, '-',
      std::string(1, kVertical) + std::string(8, ' ') + '|' + std::string(12, ' ') + kVertical);
  return t;
}

const std::string& RestTemplate() {
  static const std::string t = Build(
      8, '+',
      std::string(1, kTeeRight) + std::string(8, ' ') + '+' + std::string(12, ' ') + kTeeLeft);
  return t;
}

const std::string& BottomTemplate() {
  static const std::string t = Build(0, ' ', BoxEdge(kBottomLeft, kTeeUp, kBottomRight));
  return t;
}

}  // namespace hoofline
