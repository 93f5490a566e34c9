/*
 * Turns a key into a candidate line that may lie outside the list and clamps it once at the end,
 * so the single moves need no bounds checks.
 */
#include "viewer/windows/list_box_keys.h"

#include <algorithm>

#include "viewer/windows/window_keys.h"

namespace hoofline {

std::optional<int> ListBoxMove(int virtualKey, int selected, int lineCount, int visibleRows) {
  if (lineCount <= 0) return std::nullopt;
  const int last = lineCount - 1;
  const int page = std::max(visibleRows - 1, 1);
  const bool none = selected < 0;
  int line = selected;
  switch (virtualKey) {
    case kKeyUp:
      line = none ? 0 : line - 1;
      break;
    case kKeyDown:
      line = none ? 0 : line + 1;
      break;
    case kKeyPageUp:
      line = none ? 0 : line - page;
      break;
    case kKeyPageDown:
      line = none ? 0 : line + page;
      break;
    case kKeyHome:
      line = 0;
      break;
    case kKeyEnd:
      line = last;
      break;
    default:
      return std::nullopt;
  }
  return std::clamp(line, 0, last);
}

}  // namespace hoofline
