#include "viewer/qt/combo_line_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/virtual_keys.h"

namespace hoofline {

ComboLineView::ComboLineView(const QString& objectName, QWidget* parent) : QListView(parent) {
  SetUpLogicList(*this, objectName, Qt::ScrollBarAsNeeded);
}

void ComboLineView::SetLook(const QFont& font, int rowHeight, const QColor& text,
                            const QColor& background) {
  SetLogicListLook(*this, font, text, background);
  rowHeight_ = rowHeight;
}

void ComboLineView::ShowSelection(int row) {
  if (model() == nullptr) return;
  if (row < 0 || row >= model()->rowCount()) {
    clearSelection();
    setCurrentIndex(QModelIndex());
    return;
  }
  const QModelIndex index = model()->index(row, 0);
  if (currentIndex() != index) setCurrentIndex(index);
  scrollTo(index, QAbstractItemView::EnsureVisible);
}

int ComboLineView::currentRow() const {
  return currentIndex().isValid() ? currentIndex().row() : -1;
}

int ComboLineView::count() const {
  return model() == nullptr ? 0 : model()->rowCount();
}

QStringList ComboLineView::RowTexts() const {
  QStringList texts;
  for (int i = 0; i < count(); ++i) texts << model()->index(i, 0).data().toString();
  return texts;
}

bool ComboLineView::event(QEvent* event) {
  // Tab goes to the logic like any key.
  if (QKeyEvent* tab = TabKeyPress(event)) {
    keyPressEvent(tab);
    return true;
  }
  return QListView::event(event);
}

void ComboLineView::keyPressEvent(QKeyEvent* event) {
  if (const int result = HandKeyToLogic(*this, event)) emit closeRequested(result);
}

void ComboLineView::mousePressEvent(QMouseEvent* event) {
  if (const int result = HandMousePressToLogic(*this, *this, event)) emit closeRequested(result);
}

// Dragging, releasing and double clicks would move the view's own selection.
void ComboLineView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void ComboLineView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}
void ComboLineView::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

}  // namespace hoofline
