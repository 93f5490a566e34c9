#pragma once

#include <QString>
#include <Qt>

namespace hoofline {

// Translation between Qt's key codes and the Windows virtual key codes that the viewer's key
// table is written in. Keys without a virtual code give 0.
int VirtualKeyFromQtKey(int qtKey);
// The Qt key for a virtual code, or Qt::Key_unknown.
Qt::Key QtKeyFromVirtualKey(int virtualKey);
// The text a key press of that virtual code carries (Enter "\r", Escape "\x1b", letters in
// upper case), empty for keys that type nothing.
QString TextOfVirtualKey(int virtualKey);

}  // namespace hoofline
