#pragma once

class QDialog;
class QWidget;

namespace hoofline {

// Runs `dialog` modally as the desktop of the design runs a modal window: it is active, with
// the keyboard on `focus`, before its loop handles the first event, and `owner` is active
// again as soon as it closes. Keys posted just before (the combination list's reveal keys) thus
// reach the dialog, and keys posted just after (the Enter pulse to the name field) reach the
// owner; the window system's own activation, which arrives later, only confirms it.
int ExecActive(QDialog& dialog, QWidget* focus, QWidget& owner);

// Makes `window` the active window at once and asks the window system for the same.
void ActivateNow(QWidget& window);

}  // namespace hoofline
