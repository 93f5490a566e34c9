#include "viewer/qt/combo_line_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/system_colours.h"
#include "platform/qt/virtual_keys.h"

namespace hoofline {

ComboLineView::ComboLineView(const QString& objectName, QWidget* parent) : QListView(parent) {
  setObjectName(objectName);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(2);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setSpacing(0);
  setFocusPolicy(Qt::StrongFocus);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  QPalette colours = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, HighlightColour());
    colours.setColor(group, QPalette::HighlightedText, HighlightTextColour());
  }
  setPalette(colours);
}

void ComboLineView::SetLook(const QFont& font, int rowHeight, const QColor& text,
                            const QColor& background) {
  setFont(font);
  rowHeight_ = rowHeight;
  QPalette colours = palette();
  colours.setColor(QPalette::Text, text);
  colours.setColor(QPalette::Base, background);
  colours.setColor(QPalette::Window, background);
  setPalette(colours);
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
  event->accept();
  const QString text = event->text();
  const int character = text.isEmpty() ? 0 : text.at(0).unicode();
  const int result = onKey ? onKey(VirtualKeyFromQtKey(event->key()), character) : 0;
  if (onChanged) onChanged();
  if (result != 0) emit closeRequested(result);
}

void ComboLineView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  setFocus(Qt::MouseFocusReason);
  const QModelIndex index = indexAt(event->position().toPoint());
  const int result = onMouseDown ? onMouseDown(index.isValid() ? index.row() : -1) : 0;
  if (onChanged) onChanged();
  if (result != 0) emit closeRequested(result);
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
