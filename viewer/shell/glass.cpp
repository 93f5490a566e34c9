/*
 * Gathers screens of text for a view to draw. AppendScreen puts its rows below those held, while
 * ReplaceScreen empties the model first. Both set their own colours and leave in firstNewLine the
 * line to scroll to.
 */
#include "viewer/shell/glass.h"

#include "viewer/reports/screen_lines.h"

namespace hoofline {

namespace {
constexpr int kFirstShownRow = 1;
constexpr int kLastShownRow = 24;
}  // namespace

void GlassModel::Clear() {
  lines.clear();
  firstNewLine = 0;
}

void GlassModel::AddLine(const std::string& line) {
  lines.push_back(line);
}

bool GlassModel::SetColours(Rgb newBackground, Rgb newText) {
  bool changed = false;
  if (background != newBackground) {
    background = newBackground;
    changed = true;
  }
  if (text != newText) {
    text = newText;
    changed = true;
  }
  return changed;
}

void GlassModel::AppendScreen(const ScreenLines& screen) {
  SetColours(kGlassBlack, kGlassAqua);
  // Taken before the rows go in: with 24 lines held it becomes 24, the first new index.
  firstNewLine = lines.size();
  for (int n = kFirstShownRow; n <= kLastShownRow; ++n) lines.push_back(screen.row(n));
}

void GlassModel::ReplaceScreen(const ScreenLines& screen) {
  SetColours(kChartGrey, kChartYellow);
  Clear();
  for (int n = kFirstShownRow; n <= kLastShownRow; ++n) lines.push_back(screen.row(n));
}

}  // namespace hoofline
