#pragma once

#include <string>

#include "viewer/shell/viewer_input.h"
#include "viewer/windows/window_keys.h"

namespace hoofline {

class HardCopyPrinter;

// The modal side windows the core opens.
enum class SideWindow {
  HorsePicker,
  TrainerPicker,
  JockeyPicker,
  Combos,
  HorseHistory,
  ChartBrowser,
  ConditionBooks,
  WebLinks,
};

// What the viewer core asks of its face: the Qt main window, the CLI, or a test double.
// Everything runs on one thread; the core never sees a widget.
class ViewerHost {
 public:
  virtual ~ViewerHost() = default;

  // Shows a side window modally over the core's logic object for it (core.history,
  // core.horsePicker, core.trainerPicker, ...), whose rows and selection the window shows; its
  // list hands keys and mouse presses to ViewerCore::SideWindowKey and SideWindowMouseDown.
  // Returns the modal result (1 chosen, 2 cancelled). The core asks only through
  // ViewerCore::ShowModal, after the keys posted before the window opened have reached it.
  // Opening it does not move the main window's focus.
  virtual int ShowModal(SideWindow window) = 0;

  virtual std::string NameText() const = 0;
  // Sets the field's text, as code does.
  virtual void SetNameText(const std::string& text) = 0;
  // The field's own editing of the key the core is handling now (ViewerCore::NameEditKey or a
  // posted key), with `character` in place of the typed one: 0 for a key that types nothing
  // (arrows and the like move the field's cursor), Backspace and the other control characters
  // their usual editing, a printable character typed into the field.
  virtual void EditNameField(int virtualKey, int character) = 0;
  // The core moved the keyboard to `focus`: the view moves its own focus there. The core has
  // already noted the move; the view telling it back (MoveFocus) changes nothing.
  virtual void FocusChanged(Focus focus) = 0;
  // The 6 x 42 caret is renewed.
  virtual void RenewCaret() {}

  // GLASS's model changed (lines appended or replaced, or colours): redraw it.
  virtual void GlassChanged(bool replaced) = 0;

  // A message in UTF-8 (paths, system error texts, line breaks); only GLASS is CP437.
  virtual void ShowMessage(const std::string& text) = 0;
  // A brief notice in UTF-8 that needs no answer (the database updated while the viewer runs);
  // shown a few seconds, never taking the focus.
  virtual void ShowNotice(const std::string& /*text*/) {}
  virtual void CloseMainWindow() = 0;
  // Closes the main window after `milliseconds`, the viewer staying responsive meanwhile.
  virtual void CloseMainWindowLater(int milliseconds) = 0;

  virtual void ShowPrinterSetup() = 0;
  // The printer for a hard copy, or nullptr when none can be had (the command then does
  // nothing more).
  virtual HardCopyPrinter* Printer() = 0;
  // The PRINT label's colour while printing (teal) and after (money green).
  virtual void SetPrintLabelBusy(bool /*busy*/) {}

  // Hands a file or web address to the desktop's opener; never waits, never fails loudly.
  virtual void OpenDocument(const std::string& fileOrAddress) = 0;
};

}  // namespace hoofline
