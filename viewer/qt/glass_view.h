#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace hoofline {

// GLASS: the read-only text screen. It draws its lines (already turned from CP437 into Unicode)
// in a character grid of 80 columns, each character cell exactly as wide as the widget allows
// and each line exactly one font height tall, so that the box-drawing characters of the
// reports join into continuous lines. It holds every line it was given; the view shows as many
// of the last ones as fit, and the mouse wheel scrolls back.
class GlassView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 80;

  explicit GlassView(QWidget* parent = nullptr);

  // All lines replaced; the view starts at the first one.
  void SetLines(const QStringList& lines);
  // Lines added after the ones held; the view scrolls so that the new ones are in view.
  void AppendLines(const QStringList& lines);
  const QStringList& lines() const { return lines_; }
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

  QStringList lines_;
  int firstVisible_ = 0;
  int pixelHeight_ = 16;
  QFont font_;
  QColor background_{Qt::black};
  QColor text_{0, 255, 255};
};

}  // namespace hoofline
