#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "viewer/shell/viewer_core.h"
#include "viewer/shell/viewer_host.h"

namespace hoofline {

// A face for the viewer core without widgets, for the tests and the fuzzer: it hands the core
// keys as a user gives them, keeps the name field's text as a plain field does, answers the
// side windows through a callback (which may work their logic objects in the core first) and
// records everything the core asked of it.
class ScriptedHost : public ViewerHost {
 public:
  using Focus = hoofline::Focus;

  // The core this host faces; must be called before any input.
  void Attach(ViewerCore& core);

  // Input as a user gives it. Each runs to completion, the keys it posted included.
  void PressKey(int virtualKey);           // to the focused control
  void TypeText(const std::string& text);  // each character's key
  void ClickGlass();                       // the name field keeps the focus
  // The name field takes the focus back, as the main window has it do after a message.
  void FocusNameEdit();
  // Keys as the core posts them, and their delivery (ViewerCore::DeliverPostedKeys).
  void PostKey(int virtualKey);
  void Pump();
  std::size_t PendingKeys() const;

  // Answers a side window; default: cancelled.
  std::function<int(SideWindow)> answerModal;
  // Keeps the printer the hard copy draws on (nullptr: no printer).
  HardCopyPrinter* printer = nullptr;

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

  // ViewerHost
  int ShowModal(SideWindow window) override;
  std::string NameText() const override { return nameText; }
  void SetNameText(const std::string& text) override { nameText = text; }
  void EditNameField(int virtualKey, int character) override;
  void FocusChanged(Focus to) override { focus = to; }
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

 private:
  ViewerCore& Core() const;

  ViewerCore* core_ = nullptr;
};

}  // namespace hoofline
