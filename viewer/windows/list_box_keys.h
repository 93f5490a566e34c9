#pragma once

#include <optional>

namespace hoofline {

// A list box's own handling of its movement keys, shared by every window that shows one:
// Up and Down move one line, Page Up and Page Down a page (the visible rows less one, at least
// one, so the line at the edge stays in view), Home and End to the first and last line, all kept
// within the list. With nothing selected (`selected` -1) End goes to the last line and the other
// five select the first one.
//
// Returns the line the selection moves to, or nothing when `virtualKey` is not one of the six
// keys or the list has no lines.
std::optional<int> ListBoxMove(int virtualKey, int selected, int lineCount, int visibleRows);

}  // namespace hoofline
