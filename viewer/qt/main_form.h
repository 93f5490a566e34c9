#pragma once

#include <QPrinter>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "viewer/qt/side_windows.h"
#include "viewer/qt/viewer_settings.h"
#include "viewer/shell/viewer_core.h"
#include "viewer/shell/viewer_host.h"

class QLabel;
class QPushButton;
class QTimer;

namespace hoofline {

class ClickableLabel;
class DocumentOpener;
class GlassView;
class HelpForm;
class HorseHistoryWindow;
class HorsePickerWindow;
class NameEdit;
class QtHardCopyPrinter;

// TMainForm: the viewer's one main window. It owns the viewer core and is its face: every
// control hands its keys, clicks and focus moves to the core's inputs, and the core reaches the
// controls back only through the ViewerHost calls below. A store error raised inside a handler
// is shown in a message box and abandons only that command.
class MainForm : public QWidget, public ViewerHost {
  Q_OBJECT

 public:
  static constexpr const char* kShortcutName = "Quillmoor HOOFLINE-32";
  static constexpr const char* kLauncherShortcutName = "Quillmoor HOOFLINE-16";

  // Creates the window and its controls and runs FormCreate.
  MainForm(Database& db, StartupGlobals& globals, ViewerSettings settings);
  ~MainForm() override;

  // Sets up the side windows and the help window; each is made the first time it is opened.
  void CreateSideWindows();

  ViewerCore& core() { return core_; }
  const ViewerSettings& settings() const { return settings_; }

  // The controls, for the side windows and the tests.
  NameEdit* nameEdit() const { return nameEdit_; }
  GlassView* glass() const { return glass_; }
  ClickableLabel* label(const QString& objectName) const;
  // The help window, made now when it has not been (null before CreateSideWindows).
  HelpForm* helpForm();
  QLabel* printNotice() const { return printNotice_; }
  // These two made now when they have not been.
  HorsePickerWindow* horsePickerWindow();
  HorseHistoryWindow* horseHistoryWindow();
  SideWindows& sideWindows() { return sideWindows_; }
  // Made at the first print: a QPrinter loads the print system's plugin and its libraries,
  // which would otherwise slow every start.
  QPrinter& printer();

  // Runs `command` at an event handler's boundary: a store error (or any other error) is shown
  // in a message box, the rest of that command is abandoned, and the name field gets the focus
  // back so that the viewer can go on.
  template <typename Command>
  void Guarded(Command&& command);

  // ViewerHost.
  int ShowModal(SideWindow window) override;
  std::string NameText() const override;
  void SetNameText(const std::string& text) override;
  void EditNameField(int virtualKey, int character) override;
  void FocusChanged(Focus focus) override;
  void RenewCaret() override;
  void GlassChanged(bool replaced) override;
  void ShowMessage(const std::string& text) override;
  void ShowNotice(const std::string& text) override;
  void CloseMainWindow() override;
  void CloseMainWindowLater(int milliseconds) override;
  void ShowPrinterSetup() override;
  HardCopyPrinter* Printer() override;
  void SetPrintLabelBusy(bool busy) override;
  void OpenDocument(const std::string& fileOrAddress) override;

 signals:
  // The window has closed (FormClose has run); the program ends.
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The list's keys and mouse presses go to the core's side-window input.
  template <typename List>
  void RouteToCore(List* list);
  // The window that `make` builds, its list wired to the core, made when first wanted.
  template <typename Make>
  void AddListWindow(SideWindow kind, Make make);
  int SideWindowInput(const std::function<int()>& input);
  void CreateControls();
  void WireControls();
  void FormCreate();
  void FormShow();
  void ApplyLayout(bool wide);
  void ORIENTClick();
  void AlternateViewClick();
  void GLASSMouseDown();
  void GLASSMouseUp();
  void ShowPrintNotice(const QString& text);
  void ShowMessageText(const QString& text);
  void ReportError(const std::exception& error);
  bool PrinterInstalled() const;

  ViewerSettings settings_;
  ViewerCore core_;
  std::unique_ptr<DocumentOpener> ownOpener_;

  NameEdit* nameEdit_ = nullptr;
  ClickableLabel* orient_ = nullptr;
  ClickableLabel* alternateView_ = nullptr;
  ClickableLabel* hardCopyLabel_ = nullptr;
  GlassView* glass_ = nullptr;
  ClickableLabel* webLinkLabel_ = nullptr;
  ClickableLabel* f9label_ = nullptr;
  ClickableLabel* chartLabel_ = nullptr;
  ClickableLabel* f10label_ = nullptr;
  ClickableLabel* trainerLabel_ = nullptr;
  ClickableLabel* f11label_ = nullptr;
  ClickableLabel* jockeyLabel_ = nullptr;
  ClickableLabel* f12label_ = nullptr;
  QPushButton* chartButton_ = nullptr;
  QPushButton* trainerButton_ = nullptr;
  QPushButton* jockeyButton_ = nullptr;
  QLabel* printNotice_ = nullptr;
  QTimer* printNoticeTimer_ = nullptr;

  HelpForm* helpForm_ = nullptr;
  bool helpWanted_ = false;  // a press on GLASS shows the help window (once it is set up)
  SideWindows sideWindows_;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QtHardCopyPrinter> hardCopyPrinter_;
  QString iniProblem_;                  // why viewer.ini was not used, told when the window shows
  std::exception_ptr sideWindowError_;  // raised by a side window's input, for ShowModal
  bool shown_ = false;
  bool closing_ = false;
};

template <typename Command>
void MainForm::Guarded(Command&& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ReportError(error);
  }
}

}  // namespace hoofline
