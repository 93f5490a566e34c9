#pragma once

namespace hoofline::launcher {

// The launcher's main body, inside an existing QApplication: the single-instance lock (waited
// on for up to 2000 ms; refused: the one-instance message and the end), the splash window, the
// main window and the message loop until the second tick. Returns the exit status.
// `argv0` is the program's argument 0, from which `OwnPath` is made.
int RunLauncher(const char* argv0);

}  // namespace hoofline::launcher
