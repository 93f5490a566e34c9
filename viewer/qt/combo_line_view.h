#pragma once

#include <QColor>
#include <QFont>
#include <QListView>
#include <QStringList>
#include <functional>

namespace hoofline {

// The combination window's list control: a view over ComboLineModel that draws only the rows
// in view. Like the other side windows' lists it moves nothing by itself: every key and mouse
// press goes to the window's logic, and the view shows the selection the logic holds.
class ComboLineView : public QListView {
  Q_OBJECT

 public:
  ComboLineView(const QString& objectName, QWidget* parent);

  void SetLook(const QFont& font, int rowHeight, const QColor& text, const QColor& background);
  int rowHeight() const { return rowHeight_; }
  // Selects `row` (none when outside the rows) and scrolls it into view.
  void ShowSelection(int row);
  int currentRow() const;
  int count() const;
  // Every row's text, for reading what the list holds.
  QStringList RowTexts() const;

  // A key going down (Windows virtual key code, 0 for one without) with the character it types
  // (0 for none); the logic answers a modal result, or 0 to stay open.
  std::function<int(int virtualKey, int character)> onKey;
  // A press of any mouse button on row `row` (-1 below the rows); a modal result or 0.
  std::function<int(int row)> onMouseDown;
  // After any of the above: the window shows its logic's state again.
  std::function<void()> onChanged;

 signals:
  void closeRequested(int modalResult);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int rowHeight_ = 19;
};

}  // namespace hoofline
