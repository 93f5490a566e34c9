#pragma once

class QWidget;

namespace hoofline {

// Moves a top-level window, frame included, inside the available area of the screen it is on
// (the screen under its centre, else the primary one), by as little as it takes: a window that
// fits where it stands keeps its place. A window larger than the area keeps its top-left corner
// inside, so its caption and close box stay within reach. The frame is the one the window
// system reports at the time of the call.
void KeepOnScreen(QWidget& window);

// KeepOnScreen now, and once more when the window system first shows the window. A window
// manager frames a window only as it maps it: until then the window seems to have no frame,
// and a place computed then (a top edge of 0) leaves the frame's caption above the screen.
void KeepOnScreenWhenShown(QWidget& window);

}  // namespace hoofline
