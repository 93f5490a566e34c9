/*
 * Sets up the look of a plain QListView and routes its input to callbacks. Key and mouse handlers
 * share one path: accept the event, ask the logic, let the window refresh, then hand the modal
 * result back to the caller, which has to act on it.
 */
#include "viewer/qt/logic_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/system_colours.h"
#include "platform/qt/virtual_keys.h"

namespace hoofline {

void SetUpLogicList(QListView& list, const QString& objectName, Qt::ScrollBarPolicy vertical) {
  list.setObjectName(objectName);
  list.setFrameStyle(QFrame::Box | QFrame::Plain);
  list.setLineWidth(2);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setVerticalScrollBarPolicy(vertical);
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.setUniformItemSizes(true);
  list.setTextElideMode(Qt::ElideNone);
  list.setWordWrap(false);
  list.setSpacing(0);
  list.setFocusPolicy(Qt::StrongFocus);
  list.setEditTriggers(QAbstractItemView::NoEditTriggers);
  list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  QPalette colours = list.palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, HighlightColour());
    colours.setColor(group, QPalette::HighlightedText, HighlightTextColour());
  }
  list.setPalette(colours);
}

void SetLogicListLook(QListView& list, const QFont& font, const QColor& text,
                      const QColor& background) {
  list.setFont(font);
  QPalette colours = list.palette();
  colours.setColor(QPalette::Text, text);
  list.setPalette(colours);
  SetLogicListBackground(list, background);
}

void SetLogicListBackground(QListView& list, const QColor& background) {
  // Starts from the list's current palette, so the text and selection colours set earlier survive
  // a change of background.
  QPalette colours = list.palette();
  colours.setColor(QPalette::Base, background);
  colours.setColor(QPalette::Window, background);
  list.setPalette(colours);
}

int HandKeyToLogic(const LogicListCalls& calls, QKeyEvent* event) {
  event->accept();
  const QString text = event->text();
  // Only the first UTF-16 unit counts: "a" gives 97, an arrow key with no text gives 0.
  const int character = text.isEmpty() ? 0 : text.at(0).unicode();
  const int result = calls.onKey ? calls.onKey(VirtualKeyFromQtKey(event->key()), character) : 0;
  // Runs for a nonzero result too, so the rows are current before the caller sees it.
  if (calls.onChanged) calls.onChanged();
  return result;
}

int HandMousePressToLogic(QListView& list, const LogicListCalls& calls, QMouseEvent* event) {
  event->accept();
  // Another control's focus-out handling therefore runs before the logic hears of the press.
  list.setFocus(Qt::MouseFocusReason);
  // indexAt takes viewport coordinates, so the event must be one delivered to the list's viewport.
  const QModelIndex index = list.indexAt(event->position().toPoint());
  const int result = calls.onMouseDown ? calls.onMouseDown(index.isValid() ? index.row() : -1) : 0;
  if (calls.onChanged) calls.onChanged();
  return result;
}

}  // namespace hoofline
