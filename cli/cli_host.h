#pragma once

#include <functional>
#include <string>

#include "viewer/shell/viewer_core.h"
#include "viewer/shell/viewer_host.h"

namespace hoofline {

// The command line's face of the viewer core: a plain name field, side windows answered by the
// command, and nothing to draw, print, open or close.
class CliHost : public ViewerHost {
 public:
  std::function<int(SideWindow)> answerModal;  // unset: every window is cancelled
  std::string nameText;

  int ShowModal(SideWindow window) override {
    return answerModal ? answerModal(window) : kModalCancelled;
  }
  std::string NameText() const override { return nameText; }
  void SetNameText(const std::string& text) override { nameText = text; }
  void EditNameField(int /*virtualKey*/, int character) override {
    EditPlainField(nameText, character, ViewerCore::kNameFieldLength);
  }
  void FocusChanged(Focus /*focus*/) override {}
  void GlassChanged(bool /*replaced*/) override {}
  void ShowMessage(const std::string& /*text*/) override {}
  void CloseMainWindow() override {}
  void CloseMainWindowLater(int /*milliseconds*/) override {}
  void ShowPrinterSetup() override {}
  HardCopyPrinter* Printer() override { return nullptr; }
  void OpenDocument(const std::string& /*fileOrAddress*/) override {}
};

}  // namespace hoofline
