#pragma once

class QDialog;
class QWidget;

namespace hoofline {

// Runs `dialog` modally the way a Windows desktop runs a modal window. The dialog is
// active, with the keyboard on `focus` (its own focus widget when null), before its loop handles
// the first event, so keys posted just before it opens (the combination list's reveal keys)
// reach it. When it closes, `owner` is active again before anything else runs, so keys posted
// after it (the Enter pulse to the name field, a user's next key) reach the owner's focus widget.
// The window system's own activation, which arrives later (offscreen and on X11 without a window
// manager, never), only confirms it. A hidden owner is left alone; a null one gets nothing back.
// Answers the dialog's result.
int RunModal(QDialog& dialog, QWidget* focus, QWidget* owner);

// The same with the window that is active when the dialog opens as its owner (without one, the
// dialog's parent window): a box raised over a modal window hands the keyboard back to it.
int RunModal(QDialog& dialog, QWidget* focus = nullptr);

// True while the innermost modal run's dialog has closed but its loop has not yet returned to
// the code that opened it. A Windows modal loop ends with the input that closed the window,
// so input that follows reaches the owner only after the opening command has gone on; posted
// keys wait while this holds.
bool ModalRunEnding();

}  // namespace hoofline
