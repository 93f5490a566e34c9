#pragma once

class QWidget;

namespace hoofline {

// Gives `window` back the activation, as Windows does by itself when a modal window over it
// closes, and lets the event loop run (without user input) until the activation has arrived or
// `timeoutMs` have passed. Keys posted afterwards then find the window's focus widget; without
// this the focus widget stays null (offscreen and on X11 alike) and posted keys are lost.
void ReactivateWindow(QWidget& window, int timeoutMs = 500);

}  // namespace hoofline
