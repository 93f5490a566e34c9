// The one path of input through the viewer: the main window's focus, the posted keys and where
// each key goes.
#include <stdexcept>

#include "viewer/shell/viewer_core.h"

namespace hoofline {

namespace {

constexpr int kCharEnter = 13;
constexpr int kCharEscape = 27;
constexpr int kCharTab = 9;
// More posted keys than this in one delivery means the handlers post keys for ever.
constexpr std::size_t kMaxDeliveries = 10000;

// Counts a handler as running for as long as it does, however it ends.
class RunningHandler {
 public:
  explicit RunningHandler(int& running) : running_(running) { ++running_; }
  ~RunningHandler() { --running_; }
  RunningHandler(const RunningHandler&) = delete;
  RunningHandler& operator=(const RunningHandler&) = delete;

 private:
  int& running_;
};

// The keys the person pickers' lists scroll with; every other key goes on as a character.
bool IsScrollKey(int virtualKey) {
  switch (virtualKey) {
    case kKeyUp:
    case kKeyDown:
    case kKeyPageUp:
    case kKeyPageDown:
    case kKeyHome:
    case kKeyEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

void ViewerCore::Input(const std::function<void()>& handler) {
  {
    const RunningHandler running(handlersRunning_);
    handler();
  }
  DeliverPostedKeys();
}

void ViewerCore::NameEditKey(int virtualKey, int character) {
  Input([&] {
    if (focus_ == Focus::NameEdit) NameFieldKey(virtualKey, character);
  });
}

void ViewerCore::NameFieldKey(int virtualKey, int character) {
  // A key the table consumed brings no character and no editing of the field's own.
  if (virtualKey != 0 && NameEditKeyDown(virtualKey)) return;
  if (focus_ != Focus::NameEdit) return;
  if (character == 0) {
    host.EditNameField(virtualKey, 0);
    return;
  }
  const int passed = NameEditKeyPress(character);
  if (passed == 0 || focus_ != Focus::NameEdit) return;
  // Enter, Esc and Tab are answered by the handler alone.
  if (passed == kCharEnter || passed == kCharEscape || passed == kCharTab) return;
  host.EditNameField(virtualKey, passed);
}

void ViewerCore::MoveFocus(Focus to) {
  if (focus_ == to) return;
  focus_ = to;
  host.FocusChanged(to);
  if (to == Focus::Glass) {
    NameEditExit();
  } else {
    NameEditEnter();
  }
}

void ViewerCore::DeliverPostedKeys() {
  if (handlersRunning_ > 0) return;
  std::size_t delivered = 0;
  while (!postedKeys.Empty()) {
    if (++delivered > kMaxDeliveries) {
      postedKeys.Clear();
      throw std::runtime_error("posted keys keep coming");
    }
    const int key = postedKeys.Take();
    const RunningHandler running(handlersRunning_);
    // GLASS takes no keys: a key delivered while it has the focus is lost.
    if (focus_ == Focus::NameEdit) NameFieldKey(key, CharacterOfKey(key));
  }
}

int ViewerCore::ShowModal(SideWindow window) {
  openWindows_.push_back(window);
  const struct Closed {
    std::vector<SideWindow>& open;
    ~Closed() { open.pop_back(); }
  } closed{openWindows_};
  // Keys posted before the window opened reach it; those after one that closes it wait for the
  // main window.
  while (!postedKeys.Empty()) {
    const int key = postedKeys.Take();
    if (const int result = SideWindowKey(key, CharacterOfKey(key)); result != kStayOpen) {
      return result;
    }
  }
  return host.ShowModal(window);
}

int ViewerCore::SideWindowKey(int virtualKey, int character) {
  if (openWindows_.empty()) return kStayOpen;
  const bool key = virtualKey != 0;
  switch (openWindows_.back()) {
    case SideWindow::HorsePicker:
      if ((key && horsePicker.KeyDown(virtualKey)) || character == 0) return kStayOpen;
      return horsePicker.KeyPress(character);
    case SideWindow::HorseHistory:
      if ((key && history.KeyDown(virtualKey)) || character == 0) return kStayOpen;
      return history.KeyPress(character);
    case SideWindow::TrainerPicker:
    case SideWindow::JockeyPicker: {
      PersonPicker& picker =
          openWindows_.back() == SideWindow::TrainerPicker ? trainerPicker : jockeyPicker;
      if (IsScrollKey(virtualKey)) {
        picker.KeyDown(virtualKey);
        return kStayOpen;
      }
      return character == 0 ? kStayOpen : picker.KeyPress(character);
    }
    case SideWindow::Combos:
      // Every key reaches the list, one without a code too: any key brings the selection back
      // into view after the list was scrolled away from it.
      if (combos.KeyDown(virtualKey) || character == 0) return kStayOpen;
      return combos.KeyPress(character);
    case SideWindow::WebLinks:
      if (key) webLinks.KeyDown(virtualKey);
      return character == 0 ? kStayOpen : webLinks.KeyPress(character);
    case SideWindow::ConditionBooks:
      if (key) books.KeyDown(virtualKey);
      return character == 0 ? kStayOpen : books.KeyPress(character);
    case SideWindow::ChartBrowser:
      return kStayOpen;  // its lists move by themselves and hand nothing back
  }
  return kStayOpen;
}

int ViewerCore::SideWindowMouseDown(int row) {
  if (openWindows_.empty()) return kStayOpen;
  switch (openWindows_.back()) {
    case SideWindow::HorsePicker:
      // A press below the rows chooses the selected row.
      return horsePicker.MouseDown(row < 0 ? horsePicker.Selected() : row);
    case SideWindow::HorseHistory:
      return row < 0 ? kStayOpen : history.MouseDown(row);
    case SideWindow::TrainerPicker:
      return trainerPicker.MouseDown(row);
    case SideWindow::JockeyPicker:
      return jockeyPicker.MouseDown(row);
    case SideWindow::Combos:
      return combos.MouseDown(row);
    case SideWindow::WebLinks:
      return webLinks.MouseDown(row);
    case SideWindow::ConditionBooks:
      return books.MouseDown(row);
    case SideWindow::ChartBrowser:
      return kStayOpen;
  }
  return kStayOpen;
}

}  // namespace hoofline
