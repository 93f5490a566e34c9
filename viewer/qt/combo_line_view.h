#pragma once

#include <QColor>
#include <QFont>
#include <QListView>
#include <QStringList>
#include <functional>

#include "viewer/qt/logic_list.h"

namespace hoofline {

// The combination window's list control: a view over ComboLineModel that draws only the rows
// in view. Like the other side windows' lists it moves nothing by itself: every key and mouse
// press goes to the window's logic, and the view shows the selection and the first visible
// row the logic holds. Scrolling with the wheel or the scroll bar is handed to the logic too.
class ComboLineView : public QListView, public LogicListCalls {
  Q_OBJECT

 public:
  ComboLineView(const QString& objectName, QWidget* parent);

  void SetLook(const QFont& font, int rowHeight, const QColor& text, const QColor& background);
  int rowHeight() const { return rowHeight_; }
  // Selects `row` (none when outside the rows) and shows the rows from `top`, as far as the
  // scroll range reaches.
  void ShowRows(int row, int top);
  int currentRow() const;
  int count() const;
  // Every row's text, for reading what the list holds.
  QStringList RowTexts() const;

  // The user scrolled with the wheel or the scroll bar to the first visible row `top`.
  std::function<void(int top)> onScrolled;

 signals:
  void closeRequested(int modalResult);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The scroll range follows the rows and the height; the first row shown stays the logic's.
  void updateGeometries() override;

 private:
  void ShowTop();
  void UserScrolled(int action);

  int rowHeight_ = 19;
  int top_ = 0;
  bool showingTop_ = false;
};

}  // namespace hoofline
