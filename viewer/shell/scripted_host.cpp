/*
 * Stands in for a window system by feeding keys to the viewer core. PressKey and TypeText deliver
 * their key at once, then Pump works off whatever the core's handlers posted through PostKey.
 * Handlers can call back into this host during a delivery, to move the focus, change the name text
 * or open a side window, so queue_ and focus are looked at afresh after such calls. ShowModal runs
 * inside such a handler and takes over the keys pending at that moment.
 */
#include "viewer/shell/scripted_host.h"

#include <stdexcept>

#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

constexpr int kCharBackspace = 8;

// The key that types a character (its virtual key code), 0 for characters without one here.
int KeyOfCharacter(unsigned char c) {
  // Letter keys carry the code of the capital, so 'a' (97) gives 65.
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  if (c == ' ' || c == kKeyEnter || c == kKeyEscape || c == kKeyTab || c == kKeyBackspace) return c;
  return 0;
}

}  // namespace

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
  if (virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey - 'A' + 'a';
  if (virtualKey >= '0' && virtualKey <= '9') return virtualKey;
  return 0;
}

ViewerCore& ScriptedHost::Core() {
  if (core_ == nullptr) throw std::logic_error("ScriptedHost: no core attached");
  return *core_;
}

void ScriptedHost::PressKey(int virtualKey) {
  DeliverToMainWindow(virtualKey, CharacterOfKey(virtualKey));
  Pump();
}

// The character goes along as typed, so capitals survive here, while PressKey('A') yields 'a'. A
// character without a key, such as '.', is still delivered, with key 0.
void ScriptedHost::TypeText(const std::string& text) {
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    DeliverToMainWindow(KeyOfCharacter(u), u);
    Pump();
  }
}

void ScriptedHost::ClickGlass() {
  // A press on GLASS shows the help window only; the name field keeps the focus.
  Pump();
}

void ScriptedHost::Pump() {
  std::size_t delivered = 0;
  while (!queue_.empty()) {
    if (++delivered > maxDeliveries) {
      // Emptied before the throw, so the next Pump doesn't start on the leftover keys.
      queue_.clear();
      throw std::runtime_error("ScriptedHost: posted keys keep coming");
    }
    const int key = queue_.front();
    // Removed before delivery, because the handler may post more keys or open a window that takes
    // the queue.
    queue_.pop_front();
    DeliverToMainWindow(key, CharacterOfKey(key));
  }
}

void ScriptedHost::DeliverToMainWindow(int virtualKey, int character) {
  if (focus != Focus::NameEdit) return;
  ViewerCore& core = Core();
  if (core.NameEditKeyDown(virtualKey)) return;
  // The key-down handler may have moved the focus; the character must not reach a field that lost
  // it. The same holds after the key press.
  if (character == 0 || focus != Focus::NameEdit) return;
  const int passed = core.NameEditKeyPress(character);
  if (passed == 0 || focus != Focus::NameEdit) return;
  // The field's own editing: Backspace removes the last character, other control characters
  // do nothing, printable ones are added up to the field's length.
  if (passed == kCharBackspace) {
    if (!nameText.empty()) nameText.pop_back();
  } else if (passed >= 32 && nameText.size() < kNameFieldLength) {
    // Text grows at its end only, and a 25th typed character is ignored.
    nameText.push_back(static_cast<char>(passed));
  }
}

int ScriptedHost::ShowModal(SideWindow window) {
  modalsShown.push_back(window);
  // Keys posted before the window opened reach it; later ones wait for the main window.
  std::deque<int> early;
  // Swapping leaves queue_ empty, which keeps keys posted by the window's own handlers apart from
  // the early ones.
  early.swap(queue_);
  while (!early.empty()) {
    const int key = early.front();
    early.pop_front();
    if (const int result = DeliverToWindow(window, key); result != 0) {
      // Unused early keys go back in front, keeping posting order: if the second of three closes
      // the window, the third precedes anything posted since.
      queue_.insert(queue_.begin(), early.begin(), early.end());
      return result;
    }
  }
  return answerModal ? answerModal(window) : kModalCancelled;
}

int ScriptedHost::DeliverToWindow(SideWindow window, int virtualKey) {
  ViewerCore& core = Core();
  const int character = CharacterOfKey(virtualKey);
  switch (window) {
    case SideWindow::HorsePicker:
      if (core.horsePicker.KeyDown(virtualKey) || character == 0) return 0;
      return core.horsePicker.KeyPress(character);
    case SideWindow::HorseHistory:
      if (core.history.KeyDown(virtualKey) || character == 0) return 0;
      return core.history.KeyPress(character);
    case SideWindow::TrainerPicker:
    case SideWindow::JockeyPicker: {
      PersonPicker& picker =
          window == SideWindow::TrainerPicker ? core.trainerPicker : core.jockeyPicker;
      // Unlike in the other windows, the character follows whatever the key down did.
      picker.KeyDown(virtualKey);
      return character == 0 ? 0 : picker.KeyPress(character);
    }
    case SideWindow::Combos:
      if (core.combos.KeyDown(virtualKey) || character == 0) return 0;
      return core.combos.KeyPress(character);
    default:
      return 0;  // the other windows take no posted keys here
  }
}

void ScriptedHost::PostKey(int virtualKey) {
  postedKeys.push_back(virtualKey);
  // Only queued here; delivering at once would run a handler inside the one that posted the key.
  queue_.push_back(virtualKey);
}

void ScriptedHost::FocusGlass() {
  if (focus != Focus::NameEdit) return;
  // Set before the core is told, so its exit handler already sees the new focus and a repeated
  // call returns early.
  focus = Focus::Glass;
  Core().NameEditExit();
}

void ScriptedHost::FocusNameEdit() {
  if (focus == Focus::NameEdit) return;
  focus = Focus::NameEdit;
  Core().NameEditEnter();
}

}  // namespace hoofline
