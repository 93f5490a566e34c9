#pragma once

class QWidget;

namespace hoofline {

// Moves a top-level window, frame included, inside the available area of the screen it is on
// (the screen under its centre, else the primary one), by as little as it takes: a window that
// fits where it stands keeps its place. A window larger than the area keeps its top-left corner
// inside, so its caption and close box stay within reach.
void KeepOnScreen(QWidget& window);

}  // namespace hoofline
