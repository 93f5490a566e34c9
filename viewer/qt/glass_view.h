#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <memory>

#include "viewer/qt/cp437_glyphs.h"
#include "viewer/shell/glass_lines.h"

namespace hoofline {

// GLASS: the read-only text screen. It draws the lines of the core's GlassModel in a character
// grid of 80 columns, each character cell exactly as wide as the widget allows and each line
// exactly one font height tall, so that the box-drawing characters of the reports join into
// continuous lines. It keeps no copy of the lines: painting draws the CP437 bytes of the rows in
// view as the font's glyphs. The view shows as many of the last lines as fit, and the mouse wheel
// scrolls back.
class GlassView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 80;

  explicit GlassView(QWidget* parent = nullptr);

  // The lines drawn (they must outlive the view, or be replaced by another source first).
  void SetSource(const GlassLines* lines);
  // The source's lines were all replaced; the view starts at the first one.
  void LinesReplaced();
  // Lines were added after the ones already drawn; the view scrolls so that the new ones are in
  // view.
  void LinesAppended();
  // The number of lines the view was last told about.
  std::size_t HeldLineCount() const { return held_; }
  // Every line as Unicode text (converted on each call: for tests and copying).
  QStringList lines() const;
  // The lines now in view, top first.
  QStringList VisibleLines() const;
  // The lines in view as plain text: one line each, trailing blanks removed, "\n" between.
  QString VisibleText() const;
  int FirstVisibleLine() const { return firstVisible_; }
  int VisibleRowCount() const;

  void SetColours(const QColor& background, const QColor& text);
  QColor background() const { return background_; }
  QColor textColour() const { return text_; }

  // The character height in pixels (the row pitch).
  void SetFontPixelHeight(int pixels);
  int fontPixelHeight() const { return pixelHeight_; }

 signals:
  void mousePressed();
  void mouseReleased();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int MaxFirstVisible() const;
  void ScrollTo(int firstLine);

  QString LineText(std::size_t index) const;

  const GlassLines* source_ = nullptr;
  std::size_t held_ = 0;
  int firstVisible_ = 0;
  int pixelHeight_ = 16;
  QFont font_;
  // The font's glyphs, looked up at the first paint after the font is set.
  std::unique_ptr<Cp437Glyphs> glyphs_;
  QColor background_{Qt::black};
  QColor text_{0, 255, 255};
};

}  // namespace hoofline
