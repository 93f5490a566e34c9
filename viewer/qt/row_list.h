#pragma once

#include <QColor>
#include <QFont>
#include <QListWidget>
#include <QStringList>
#include <functional>

#include "viewer/qt/logic_list.h"

namespace hoofline {

// The list control of the side windows. It draws the rows and the selection that its window's
// logic object holds and hands every key and mouse press to that logic: the list moves
// nothing by itself, so the logic and the screen never disagree. Rows are whole rows of a fixed
// height inside a 2-pixel frame; there are no scroll bars (the list scrolls to keep the
// selected row in view when it holds more rows than fit).
class RowList : public QListWidget, public LogicListCalls {
  Q_OBJECT

 public:
  RowList(const QString& objectName, QWidget* parent);

  // Font, row height, text and background colours.
  void SetLook(const QFont& font, int rowHeight, const QColor& text, const QColor& background);
  void SetBackground(const QColor& background);
  int rowHeight() const { return rowHeight_; }

  // Replaces the rows' texts (keeping the row count when it is the same) and the selection.
  void ShowRows(const QStringList& rows, int selected);
  QStringList RowTexts() const;

  // Besides the key and mouse calls (onChanged also follows a wheel turn):
  // the list lost the focus to another control of its window.
  std::function<void()> onExit;
  // The mouse wheel turned by `notches` (negative: towards the user, down the list). Unset: the
  // list scrolls as a list box does.
  std::function<void(int notches)> onWheel;

 signals:
  // A key or mouse press asked to close the window with this modal result.
  void closeRequested(int modalResult);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Finish(int modalResult);

  int rowHeight_ = 16;
  int wheelTurn_ = 0;
};

}  // namespace hoofline
