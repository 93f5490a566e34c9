#pragma once

#include <QColor>
#include <QFont>
#include <QListView>
#include <QString>
#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace hoofline {

// What the side windows' list controls share. A logic list moves nothing by itself: every key
// and mouse press goes to its window's logic through these calls, and the list shows the
// selection the logic holds, so the logic and the screen never disagree.
struct LogicListCalls {
  // A key going down (Windows virtual key code, 0 for one without) with the character it types
  // (0 for none); the logic answers a modal result, or 0 to stay open.
  std::function<int(int virtualKey, int character)> onKey;
  // A press of any mouse button on row `row` (-1 below the rows); a modal result or 0.
  std::function<int(int row)> onMouseDown;
  // After any of the above: the window shows its logic's state again.
  std::function<void()> onChanged;
};

// Whole rows of one height inside a 2-pixel frame, one row selectable, nothing editable, no
// horizontal scroll bar, the system's selection colours whether or not the window is active.
void SetUpLogicList(QListView& list, const QString& objectName, Qt::ScrollBarPolicy vertical);
// The list's font, text colour and background.
void SetLogicListLook(QListView& list, const QFont& font, const QColor& text,
                      const QColor& background);
void SetLogicListBackground(QListView& list, const QColor& background);

// A key press handed to the logic with the character it types, then onChanged. Answers the
// modal result the logic asked for (0: none).
int HandKeyToLogic(const LogicListCalls& calls, QKeyEvent* event);
// A mouse press on `list` handed to the logic (the list takes the focus first), then
// onChanged. Answers the modal result the logic asked for (0: none).
int HandMousePressToLogic(QListView& list, const LogicListCalls& calls, QMouseEvent* event);

}  // namespace hoofline
