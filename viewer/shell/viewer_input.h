#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace hoofline {

// The main window's controls that can hold the keyboard. The name field has it almost all the
// time; GLASS takes it only for the moment of a lookup (Enter, a click on it).
enum class Focus { NameEdit, Glass };

// The keys the core posts to itself (the Enter pulse, the combination list's reveal keys), in
// the order they were posted. They are delivered after the handler that posted them has
// returned, each to the control that has the focus then.
class PostedKeys {
 public:
  void Post(int virtualKey) {
    if (onPosted) onPosted(virtualKey);
    keys_.push_back(virtualKey);
  }
  bool Empty() const { return keys_.empty(); }
  std::size_t Count() const { return keys_.size(); }
  int Take() {
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void Clear() { keys_.clear(); }

  // Told of every key as it is posted (a face that records what the core did).
  std::function<void(int virtualKey)> onPosted;

 private:
  std::deque<int> keys_;
};

// The character a press of `virtualKey` types without Shift (0 for keys that type none), as a
// posted key types it.
int CharacterOfKey(int virtualKey);

// A plain one-line field's own editing of a character the filter let through, for faces
// without widgets: Backspace removes the last character, other control characters do nothing,
// printable ones are added up to `maxLength`.
void EditPlainField(std::string& text, int character, std::size_t maxLength);

}  // namespace hoofline
