#pragma once

namespace hoofline {

// Whether the program runs on a 64-bit system, found out once, at the first call.
// The viewer then deletes the launcher's desktop shortcut; the launcher chooses the program to
// start by it.
bool IsWow64();

}  // namespace hoofline
