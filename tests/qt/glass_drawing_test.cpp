// GLASS draws its rows glyph by glyph from a table of the font's glyphs: the pixels must be those
// of each row drawn as text through QPainter::drawText, run by run under the cell stretch, with a
// character the font lacks drawn alone from the fallback font.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/font_mapping.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/glass_view.h"
#include "viewer/shell/glass_lines.h"

namespace hoofline {
namespace {

const QColor kBackground(Qt::black);
const QColor kText(0, 255, 255);

// The rows drawn as text, the way text is drawn by any widget: the yardstick of the glyph runs.
class TextDrawnRows : public QWidget {
 public:
  TextDrawnRows(QStringList rows, int pixelHeight)
      : rows_(std::move(rows)),
        pixelHeight_(pixelHeight),
        font_(MappedPixelFont("Terminal", pixelHeight)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    constexpr int kMargin = 2;
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.setFont(font_);
    painter.setPen(kText);
    const QFontMetricsF metrics(font_);
    const double advance = std::max(1.0, metrics.horizontalAdvance(QChar('M')));
    const double cellWidth = std::max(1, (width() - 2 * kMargin) / GlassView::kColumns);
    const double stretch = cellWidth / advance;
    const double baselineOffset = (pixelHeight_ + metrics.ascent() - metrics.descent()) / 2.0;
    for (int r = 0; r < rows_.size(); ++r) {
      const QString& line = rows_[r];
      const double baseline = r * pixelHeight_ + baselineOffset;
      int runStart = 0;
      auto drawRun = [&](int from, int to) {
        if (to <= from) return;
        painter.save();
        painter.translate(kMargin + from * cellWidth, baseline);
        painter.scale(stretch, 1.0);
        painter.drawText(QPointF(0, 0), line.mid(from, to - from));
        painter.restore();
      };
      for (int c = 0; c < line.size(); ++c) {
        const QChar ch = line.at(c);
        if (metrics.inFont(ch)) continue;
        drawRun(runStart, c);
        const double glyphWidth = metrics.horizontalAdvance(ch);
        painter.drawText(QPointF(kMargin + c * cellWidth + (cellWidth - glyphWidth) / 2, baseline),
                         QString(ch));
        runStart = c + 1;
      }
      drawRun(runStart, static_cast<int>(line.size()));
    }
  }

 private:
  QStringList rows_;
  int pixelHeight_;
  QFont font_;
};

// Every CP437 byte, 64 a row, then rows as reports draw them: boxes, runs of blanks, text right
// after box lines, an empty row and a row of blanks.
std::vector<std::string> SampleRows() {
  std::vector<std::string> rows;
  for (int first = 0; first < 256; first += 64) {
    std::string row;
    for (int byte = first; byte < first + 64; ++byte) row += static_cast<char>(byte);
    rows.push_back(row);
  }
  rows.push_back(
      "\xC9\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xBB  \xDA\xC4\xC4\xC2\xC4\xC4\xBF   "
      "612   6^MAJOR WEBB          \xB3 peters grace");
  rows.push_back(
      "\xBA 34 \xBA"
      "28Oct22\xBA  \xC3\xC4\xC4\xC5\xC4\xC4\xB4   4CtD fast  8.3   5- 7.0"
      "     |23~   .22~   vazquez tyler   S2");
  rows.push_back(
      "\xC8\xCD\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCD\xBC  \xC0\xC4\xC4\xC1\xC4\xC4\xD9"
      "\xB0\xB1\xB2\xDB\xDC\xDD\xDE\xDF\xFE \xF8\xF1\xFD\xE6");
  rows.push_back("");
  rows.push_back(std::string(80, ' '));
  rows.push_back(std::string(80, '\xC4'));
  return rows;
}

QImage Drawn(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(GlassDrawing, GlyphRunsDrawTheRowsPixelForPixelAsTheirText) {
  const std::vector<std::string> rows = SampleRows();
  GlassLines lines;
  for (const std::string& row : rows) lines.push_back(row);
  QStringList texts;
  for (const std::string& row : rows) texts << FromCp437(row);

  struct Case {
    int pixelHeight;
    int width;  // 972: the main window's GLASS, 10 pixels a cell; others stretch by fractions
  };
  for (const Case& c :
       {Case{16, 972}, Case{19, 972}, Case{16, 804}, Case{13, 650}, Case{24, 1366}, Case{9, 500}}) {
    SCOPED_TRACE("font " + std::to_string(c.pixelHeight) + " px, width " + std::to_string(c.width));
    const QSize size(c.width, c.pixelHeight * static_cast<int>(rows.size()));
    GlassView glass;
    glass.SetColours(kBackground, kText);
    glass.SetFontPixelHeight(c.pixelHeight);
    glass.resize(size);
    glass.SetSource(&lines);
    ASSERT_EQ(glass.VisibleLines(), texts) << "every sample row is in view";
    TextDrawnRows text(texts, c.pixelHeight);
    text.resize(size);

    const QImage glyphs = Drawn(glass);
    const QImage expected = Drawn(text);
    int lit = 0;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) lit += expected.pixel(x, y) != kBackground.rgb();
    }
    EXPECT_GT(lit, size.width() * size.height() / 50) << "the rows are drawn";
    EXPECT_EQ(glyphs, expected);
  }
}

}  // namespace
}  // namespace hoofline
