#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "viewer/shell/viewer_host.h"

namespace hoofline {

class ViewerCore;

// A face for the viewer core without widgets, for the CLI and the tests. It holds the name
// field's text and the focus (name field or GLASS), queues posted keys and delivers them, after
// the handler that posted them has returned, to whichever control has the focus then: to the
// name field as a real edit gets them (key down, then the key's character unless the key was
// consumed, then the field's own editing), or to the side window that is open. Side windows
// are answered by a callback that may work their logic objects in the core first.
class ScriptedHost : public ViewerHost {
 public:
  enum class Focus { NameEdit, Glass };

  // The core this host faces; must be called before any input.
  void Attach(ViewerCore& core) { core_ = &core; }

  // Input as a user gives it. Each runs to completion: the posted keys that follow are
  // delivered before it returns.
  void PressKey(int virtualKey);           // to the focused control
  void TypeText(const std::string& text);  // each character's key down and key press
  void ClickGlass();                       // the name field keeps the focus
  // Delivers posted keys one by one until none is left. Raises std::runtime_error when keys
  // keep coming (more than maxDeliveries in one pump), which means the handlers loop.
  void Pump();

  // Answers a side window; default: cancelled. Keys posted before the window opened reach the
  // window first; when one of them closes it, the callback is not asked.
  std::function<int(SideWindow)> answerModal;
  // Keeps the printer the hard copy draws on (nullptr: no printer).
  HardCopyPrinter* printer = nullptr;
  std::size_t maxDeliveries = 10000;

  // What the core did.
  std::string nameText;
  Focus focus = Focus::NameEdit;
  std::vector<SideWindow> modalsShown;
  std::vector<std::string> messages;
  std::vector<std::string> notices;
  std::vector<bool> glassChanges;  // one entry per change: true = replaced
  std::vector<int> postedKeys;     // every key posted, in order
  std::vector<std::string> openedDocuments;
  std::vector<bool> printLabelStates;
  int closeRequests = 0;
  int closeLaterMilliseconds = -1;
  int printerSetups = 0;
  int caretRenewals = 0;
  std::size_t PendingKeys() const { return queue_.size(); }

  // ViewerHost
  int ShowModal(SideWindow window) override;
  void PostKey(int virtualKey) override;
  std::string NameText() const override { return nameText; }
  void SetNameText(const std::string& text) override { nameText = text; }
  void FocusGlass() override;
  void FocusNameEdit() override;
  void RenewCaret() override { ++caretRenewals; }
  void GlassChanged(bool replaced) override { glassChanges.push_back(replaced); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowNotice(const std::string& text) override { notices.push_back(text); }
  void CloseMainWindow() override { ++closeRequests; }
  void CloseMainWindowLater(int milliseconds) override { closeLaterMilliseconds = milliseconds; }
  void ShowPrinterSetup() override { ++printerSetups; }
  HardCopyPrinter* Printer() override { return printer; }
  void SetPrintLabelBusy(bool busy) override { printLabelStates.push_back(busy); }
  void OpenDocument(const std::string& fileOrAddress) override {
    openedDocuments.push_back(fileOrAddress);
  }

  // The most characters the name field holds when typed into.
  static constexpr std::size_t kNameFieldLength = 24;

 private:
  ViewerCore& Core();
  // A key at the focused control of the main window (GLASS takes no keys).
  void DeliverToMainWindow(int virtualKey, int character);
  // A posted key at an open side window; returns its modal result or 0 when it stays open.
  int DeliverToWindow(SideWindow window, int virtualKey);

  ViewerCore* core_ = nullptr;
  std::deque<int> queue_;
};

// The character a key press gives without Shift (0 for keys without one).
int CharacterOfKey(int virtualKey);

}  // namespace hoofline
