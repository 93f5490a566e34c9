#pragma once

#include <QString>
#include <Qt>

class QEvent;
class QKeyEvent;

namespace hoofline {

// Translation between Qt's key codes and the Windows virtual key codes that the viewer's key
// table is written in. Keys without a virtual code give 0.
int VirtualKeyFromQtKey(int qtKey);
// The Qt key for a virtual code, or Qt::Key_unknown.
Qt::Key QtKeyFromVirtualKey(int virtualKey);
// The text a key press of that virtual code carries (Enter "\r", Escape "\x1b", letters in
// upper case), empty for keys that type nothing.
QString TextOfVirtualKey(int virtualKey);

// `event` as a key press of Tab (or Shift+Tab), else null. A control whose handler takes Tab as
// a key hands it to its own keyPressEvent instead of letting Qt move the focus with it.
QKeyEvent* TabKeyPress(QEvent* event);

}  // namespace hoofline
