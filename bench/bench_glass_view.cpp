// GLASS painted with a screen of report rows, offscreen: one whole repaint of the text screen
// as the main window shows it (972 x 411 pixels, 16-pixel font), as after every report or
// wheel step.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "viewer/qt/glass_view.h"
#include "viewer/shell/glass_lines.h"

namespace hoofline::bench {
namespace {

// 24 rows as a horse report draws them: text, numbers, a box of CP437 lines, runs of blanks.
GlassLines ReportRows() {
  GlassLines lines;
  for (int i = 0; i < 24; ++i) {
    std::string row = " 34 28Oct22- 4CtD fast  8.3   5- 7.0  \xB3       \xB3|23~    \xB3 ";
    row += i % 3 == 0 ? "vazquez tyler   S2" : "\xC3\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xB4";
    row.resize(80, ' ');
    lines.push_back(row);
  }
  return lines;
}

void BM_GlassRepaint(benchmark::State& state) {
  const GlassLines lines = ReportRows();
  GlassView glass;
  glass.resize(972, 411);
  glass.SetFontPixelHeight(16);
  glass.SetSource(&lines);
  glass.show();
  QCoreApplication::processEvents();
  for (auto _ : state) glass.repaint();
}
BENCHMARK(BM_GlassRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hoofline::bench
