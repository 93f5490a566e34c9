#pragma once

namespace hoofline {

// Synthesised keyboard input: a press and a release of `virtualKey` (a Windows virtual key
// code) are queued behind the events already waiting. Each of the two reaches whichever widget
// has the keyboard focus when it is delivered, not when it was posted, so a key posted before
// a window opens or the focus moves lands where the user's own key would have landed. A key
// due while a modal window has closed but its loop has not yet returned waits until it has
// (see ModalRunEnding). When no widget has the focus then, that half is dropped. Needs a
// running QApplication.
void PostKeyPressAndRelease(int virtualKey);

}  // namespace hoofline
