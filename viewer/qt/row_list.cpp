#include "viewer/qt/row_list.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/qt/virtual_keys.h"

namespace hoofline {

RowList::RowList(const QString& objectName, QWidget* parent) : QListWidget(parent) {
  SetUpLogicList(*this, objectName, Qt::ScrollBarAlwaysOff);
}

void RowList::SetLook(const QFont& font, int rowHeight, const QColor& text,
                      const QColor& background) {
  SetLogicListLook(*this, font, text, background);
  rowHeight_ = rowHeight;
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, rowHeight_));
}

void RowList::SetBackground(const QColor& background) {
  SetLogicListBackground(*this, background);
}

void RowList::ShowRows(const QStringList& rows, int selected) {
  if (count() != rows.size()) {
    clear();
    // Each row is made on its own and then added: a row made with the list as its parent gets
    // its text before the list holds it, and the list then searches all its rows for it.
    for (const QString& text : rows) {
      auto* row = new QListWidgetItem(text);
      row->setSizeHint(QSize(0, rowHeight_));
      addItem(row);
    }
  } else {
    for (int i = 0; i < rows.size(); ++i) {
      if (item(i)->text() != rows.at(i)) item(i)->setText(rows.at(i));
    }
  }
  if (selected >= 0 && selected < count()) {
    setCurrentRow(selected);
    scrollToItem(item(selected), QAbstractItemView::EnsureVisible);
  } else {
    clearSelection();
  }
}

QStringList RowList::RowTexts() const {
  QStringList texts;
  for (int i = 0; i < count(); ++i) texts << item(i)->text();
  return texts;
}

bool RowList::event(QEvent* event) {
  // Tab goes to the logic like any key: the side windows have nothing else to move to.
  if (QKeyEvent* tab = TabKeyPress(event)) {
    keyPressEvent(tab);
    return true;
  }
  return QListWidget::event(event);
}

void RowList::keyPressEvent(QKeyEvent* event) {
  if (const int result = HandKeyToLogic(*this, event)) Finish(result);
}

void RowList::mousePressEvent(QMouseEvent* event) {
  if (const int result = HandMousePressToLogic(*this, *this, event)) Finish(result);
}

// Dragging, releasing and double clicks would move the list's own selection.
void RowList::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void RowList::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}
void RowList::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void RowList::wheelEvent(QWheelEvent* event) {
  if (!onWheel) {
    QListWidget::wheelEvent(event);
    return;
  }
  event->accept();
  wheelTurn_ += event->angleDelta().y();
  const int notches = wheelTurn_ / 120;  // fine-grained wheels add up to whole notches
  if (notches == 0) return;
  wheelTurn_ -= notches * 120;
  onWheel(notches);
  if (onChanged) onChanged();
}

void RowList::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (onExit && isVisible()) onExit();
}

void RowList::Finish(int modalResult) {
  emit closeRequested(modalResult);
}

}  // namespace hoofline
