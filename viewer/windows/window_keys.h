#pragma once

namespace hoofline {

// Windows' virtual key codes, as the key table and the side windows' lists receive them. Enter,
// Escape, Tab and Backspace have the same codes as the characters they type.
enum VirtualKey : int {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyEscape = 27,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyF1 = 112,
  kKeyF2 = 113,
  kKeyF5 = 116,
  kKeyF9 = 120,
  kKeyF10 = 121,
  kKeyF11 = 122,
  kKeyF12 = 123,
};

// Modal results of the side windows, and the answer of a key or press that leaves one open.
inline constexpr int kStayOpen = 0;
inline constexpr int kModalChosen = 1;
inline constexpr int kModalCancelled = 2;

}  // namespace hoofline
