#pragma once

#include <QLabel>

namespace hoofline {

// A label that acts on a click (a press and release of the left button over it), with its
// caption centred both ways.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  ClickableLabel(const QString& objectName, const QString& caption, QWidget* parent);

  // Fills the label's rectangle with `colour` (the labels' "money green").
  void SetBackground(const QColor& colour);
  QColor background() const;
  void SetTextColour(const QColor& colour);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace hoofline
