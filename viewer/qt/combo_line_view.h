#pragma once

#include <QColor>
#include <QFont>
#include <QListView>
#include <QStringList>

#include "viewer/qt/logic_list.h"

namespace hoofline {

// The combination window's list control: a view over ComboLineModel that draws only the rows
// in view. Like the other side windows' lists it moves nothing by itself: every key and mouse
// press goes to the window's logic, and the view shows the selection the logic holds.
class ComboLineView : public QListView, public LogicListCalls {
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
