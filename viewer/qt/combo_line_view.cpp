#include "viewer/qt/combo_line_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/qt/virtual_keys.h"

namespace hoofline {

ComboLineView::ComboLineView(const QString& objectName, QWidget* parent) : QListView(parent) {
  SetUpLogicList(*this, objectName, Qt::ScrollBarAsNeeded);
  // Neither a new current row nor showing the list scrolls it: the logic says where it stands.
  setAutoScroll(false);
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          &ComboLineView::UserScrolled);
}

void ComboLineView::SetLook(const QFont& font, int rowHeight, const QColor& text,
                            const QColor& background) {
  SetLogicListLook(*this, font, text, background);
  rowHeight_ = rowHeight;
}

void ComboLineView::ShowRows(int row, int top) {
  if (model() == nullptr) return;
  if (row < 0 || row >= model()->rowCount()) {
    clearSelection();
    setCurrentIndex(QModelIndex());
  } else if (const QModelIndex index = model()->index(row, 0); currentIndex() != index) {
    setCurrentIndex(index);
  }
  top_ = top;
  executeDelayedItemsLayout();  // the scroll range for the rows as they are now
  ShowTop();
}

void ComboLineView::ShowTop() {
  showingTop_ = true;
  verticalScrollBar()->setValue(top_);
  showingTop_ = false;
}

void ComboLineView::updateGeometries() {
  QListView::updateGeometries();
  ShowTop();
}

void ComboLineView::UserScrolled(int action) {
  // The wheel and the bar's own moves: the slider already stands where the user put it.
  if (showingTop_ || action == QAbstractSlider::SliderNoAction || !onScrolled) return;
  onScrolled(verticalScrollBar()->sliderPosition());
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
