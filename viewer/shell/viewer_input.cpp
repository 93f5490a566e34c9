/*
 * Maps key codes to the characters they type and applies such characters to a plain string.
 */
#include "viewer/shell/viewer_input.h"

#include "viewer/windows/window_keys.h"

namespace hoofline {

int CharacterOfKey(int virtualKey) {
  switch (virtualKey) {
    case kKeyBackspace:
    case kKeyTab:
    case kKeyEnter:
    case kKeyEscape:
    case ' ':
      return virtualKey;
    default:
      break;
  }
  // Letter keys carry the capital's code, so 65 ('A') gives 97 ('a').
  if (virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey - 'A' + 'a';
  if (virtualKey >= '0' && virtualKey <= '9') return virtualKey;
  return 0;
}

void EditPlainField(std::string& text, int character, std::size_t maxLength) {
  if (character == kKeyBackspace) {
    // Backspace still works when the field is full.
    if (!text.empty()) text.pop_back();
  } else if (character >= 32 && text.size() < maxLength) {
    text.push_back(static_cast<char>(character));
  }
}

}  // namespace hoofline
