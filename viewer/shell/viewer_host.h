#pragma once

#include <string>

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
  // core.horsePicker, core.trainerPicker, ...), whose rows and selection the window shows and
  // whose KeyDown/KeyPress/MouseDown it calls; returns the modal result (1 chosen, 2 cancelled).
  // Opening it does not count as the name field losing the focus: NameEditExit must not run.
  virtual int ShowModal(SideWindow window) = 0;
  // Posts a key press and release; it reaches whichever control has the focus when it is
  // delivered, after the current handler has returned (a side window opened meanwhile gets it).
  virtual void PostKey(int virtualKey) = 0;

  virtual std::string NameText() const = 0;
  // Sets the field's text, as code does.
  virtual void SetNameText(const std::string& text) = 0;
  // The name field loses the focus to GLASS (the view then runs NameEditExit, at once, before
  // this returns) or gets it back (the view then runs NameEditEnter). Either does nothing when
  // the focus is already there.
  virtual void FocusGlass() = 0;
  virtual void FocusNameEdit() = 0;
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
