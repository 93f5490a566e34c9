#include "viewer/qt/glass_view.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPointF>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/qt/font_mapping.h"
#include "viewer/qt/cp437_text.h"

namespace hoofline {
namespace {

// A small margin at the left and right, as a text box keeps between its border and the text.
// None at the top: the compact layout's GLASS is exactly 24 rows of 19 pixels tall.
constexpr int kMargin = 2;

}  // namespace

GlassView::GlassView(QWidget* parent) : QWidget(parent) {
  setObjectName("GLASS");
  setCursor(Qt::ForbiddenCursor);
  // A click takes the focus (the name field's exit then runs), the Tab key never does.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetFontPixelHeight(16);
}

void GlassView::SetSource(const GlassLines* lines) {
  source_ = lines;
  LinesReplaced();
}

void GlassView::LinesReplaced() {
  held_ = source_ != nullptr ? source_->size() : 0;
  firstVisible_ = 0;
  update();
}

void GlassView::LinesAppended() {
  held_ = source_ != nullptr ? source_->size() : 0;
  ScrollTo(MaxFirstVisible());
}

QString GlassView::LineText(std::size_t index) const {
  return source_ != nullptr && index < held_ && index < source_->size()
             ? FromCp437((*source_)[index])
             : QString();
}

QStringList GlassView::lines() const {
  QStringList texts;
  for (std::size_t i = 0; i < held_; ++i) texts << LineText(i);
  return texts;
}

QStringList GlassView::VisibleLines() const {
  QStringList texts;
  const auto last = std::min(held_, static_cast<std::size_t>(firstVisible_ + VisibleRowCount()));
  for (auto i = static_cast<std::size_t>(firstVisible_); i < last; ++i) texts << LineText(i);
  return texts;
}

QString GlassView::VisibleText() const {
  QStringList rows;
  for (QString line : VisibleLines()) {
    while (!line.isEmpty() && line.back() == ' ') line.chop(1);
    rows << line;
  }
  return rows.join('\n');
}

int GlassView::VisibleRowCount() const {
  return std::max(1, height() / pixelHeight_);
}

void GlassView::SetColours(const QColor& background, const QColor& text) {
  if (background == background_ && text == text_) return;
  background_ = background;
  text_ = text;
  update();
}

void GlassView::SetFontPixelHeight(int pixels) {
  pixelHeight_ = std::max(4, pixels);
  font_ = MappedPixelFont("Terminal", pixelHeight_);
  glyphs_.reset();
  ScrollTo(firstVisible_);
  update();
}

int GlassView::MaxFirstVisible() const {
  return std::max(0, static_cast<int>(held_) - VisibleRowCount());
}

void GlassView::ScrollTo(int firstLine) {
  firstVisible_ = std::clamp(firstLine, 0, MaxFirstVisible());
  update();
}

void GlassView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.setFont(font_);
  painter.setPen(text_);
  if (!glyphs_) glyphs_ = std::make_unique<Cp437Glyphs>(font_);

  // Every character gets a cell of the same width: the font's own advance is stretched to it,
  // so horizontal box lines meet their neighbours. Rows overlap by the font's leading, which
  // makes vertical box lines meet as well.
  const QFontMetricsF metrics(font_);
  const double advance = std::max(1.0, metrics.horizontalAdvance(QChar('M')));
  const double cellWidth = std::max(1, (width() - 2 * kMargin) / kColumns);
  const double stretch = cellWidth / advance;
  const double baselineOffset = (pixelHeight_ + metrics.ascent() - metrics.descent()) / 2.0;

  QList<quint32> runGlyphs;
  QList<QPointF> runPositions;
  const int rows = VisibleRowCount() + 1;  // a partial row at the bottom
  for (int r = 0; r < rows; ++r) {
    const std::size_t index = static_cast<std::size_t>(firstVisible_) + static_cast<std::size_t>(r);
    if (source_ == nullptr || index >= held_ || index >= source_->size()) break;
    const std::string line = (*source_)[index];
    const double baseline = r * pixelHeight_ + baselineOffset;
    // Runs of characters the font has are drawn as one run of glyphs, each where text layout
    // would put it (the advances added up from the run's start), under the stretch; blanks draw
    // nothing and are only stepped over. A character that another font must supply (its advance
    // may differ) is drawn alone in its own cell as text, so no column shifts.
    int runStart = 0;
    auto drawRun = [&](int from, int to) {
      runGlyphs.clear();
      runPositions.clear();
      double x = 0;
      for (int c = from; c < to; ++c) {
        const auto byte = static_cast<std::uint8_t>(line[static_cast<std::size_t>(c)]);
        if (byte != ' ') {
          runGlyphs.push_back(glyphs_->GlyphIndex(byte));
          runPositions.push_back(QPointF(x, 0));
        }
        x += glyphs_->Advance(byte);
      }
      if (runGlyphs.isEmpty()) return;
      QGlyphRun run;
      run.setRawFont(glyphs_->rawFont());
      run.setGlyphIndexes(runGlyphs);
      run.setPositions(runPositions);
      painter.save();
      painter.translate(kMargin + from * cellWidth, baseline);
      painter.scale(stretch, 1.0);
      painter.drawGlyphRun(QPointF(0, 0), run);
      painter.restore();
    };
    const int length = static_cast<int>(line.size());
    for (int c = 0; c < length; ++c) {
      const auto byte = static_cast<std::uint8_t>(line[static_cast<std::size_t>(c)]);
      if (glyphs_->InFont(byte)) continue;
      drawRun(runStart, c);
      const QChar ch = glyphs_->Character(byte);
      const double glyphWidth = metrics.horizontalAdvance(ch);
      painter.drawText(QPointF(kMargin + c * cellWidth + (cellWidth - glyphWidth) / 2, baseline),
                       QString(ch));
      runStart = c + 1;
    }
    drawRun(runStart, length);
  }
}

void GlassView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mousePressed();
}

void GlassView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  emit mouseReleased();
}

void GlassView::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y() / 40;  // three lines a notch
  if (steps != 0) ScrollTo(firstVisible_ - steps);
  event->accept();
}

void GlassView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ScrollTo(firstVisible_);
}

}  // namespace hoofline
