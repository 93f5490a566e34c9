// The main window as the viewer core's face: what the core asks of its window.
#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>
#include <utility>

#include "platform/document_opener.h"
#include "platform/qt/message_box.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/printer_setup_dialog.h"
#include "platform/qt/qt_hard_copy_printer.h"
#include "viewer/qt/clickable_label.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/qt/palette_colours.h"

namespace hoofline {
namespace {

QColor ToQColor(Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

}  // namespace

int MainForm::ShowModal(SideWindow window) {
  const int result = sideWindows_.Show(window, *this);
  if (sideWindowError_) std::rethrow_exception(std::exchange(sideWindowError_, nullptr));
  return result;
}

// The field's text is the core's single-byte text, byte for byte.
std::string MainForm::NameText() const {
  return nameEdit_->text().toLatin1().toStdString();
}

void MainForm::SetNameText(const std::string& text) {
  nameEdit_->SetTextAsCode(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void MainForm::EditNameField(int virtualKey, int character) {
  nameEdit_->Edit(virtualKey, character);
}

void MainForm::FocusChanged(Focus focus) {
  QWidget* control = focus == Focus::Glass ? static_cast<QWidget*>(glass_) : nameEdit_;
  control->setFocus(Qt::OtherFocusReason);
}

void MainForm::RenewCaret() {
  nameEdit_->RenewCaret();
}

void MainForm::GlassChanged(bool replaced) {
  const GlassModel& model = core_.glass;
  glass_->SetColours(ToQColor(model.background), ToQColor(model.text));
  if (replaced || model.lines.size() < glass_->HeldLineCount()) {
    glass_->LinesReplaced();
    return;
  }
  glass_->LinesAppended();
}

void MainForm::ShowMessage(const std::string& text) {
  ShowMessageText(QString::fromUtf8(text));
}

// The strip over the foot of GLASS that tells where a hard copy went: brief, never focused.
void MainForm::ShowNotice(const std::string& text) {
  ShowPrintNotice(QString::fromUtf8(text).split('\n').join("   "));
}

void MainForm::ShowMessageText(const QString& text) {
  ShowMessageBox(this, text);
}

void MainForm::CloseMainWindow() {
  close();
}

void MainForm::CloseMainWindowLater(int milliseconds) {
  // Precise: a coarse timer may end the viewer a few per cent early.
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, this, [this] { close(); });
}

QPrinter& MainForm::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool MainForm::PrinterInstalled() const {
  if (settings_.printerInstalled) return settings_.printerInstalled();
  return !QPrinterInfo::availablePrinters().isEmpty();
}

// The set-up chooses the printer, its paper and orientation for the hard copies to come, and
// prints nothing. Without a printer the hard copy is a PDF file (its name is the hard copy's
// own), on the paper chosen here.
void MainForm::ShowPrinterSetup() {
  QStringList printers;
  if (PrinterInstalled()) {
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
      printers << info.printerName();
  }
  PrinterSetupDialog dialog(printer(), printers, this);
  if (RunModal(dialog, nullptr, this) == QDialog::Accepted) dialog.Apply();
}

HardCopyPrinter* MainForm::Printer() {
  if (PrinterInstalled()) {
    printer().setOutputFormat(QPrinter::NativeFormat);
    hardCopyPrinter_ = std::make_unique<QtHardCopyPrinter>(printer());
  } else {
    hardCopyPrinter_ = std::make_unique<QtHardCopyPrinter>(
        printer(), QString::fromStdString(settings_.PrintsFolder()));
  }
  QtHardCopyPrinter* printer = hardCopyPrinter_.get();
  printer->onFinished = [this, printer](const QString& file) {
    ShowPrintNotice(file.isEmpty()
                        ? QStringLiteral("Printed on %1").arg(this->printer().printerName())
                        : QStringLiteral("Printed to %1").arg(file));
  };
  printer->onFailed = [this](const QString& why) { ShowMessageText(why); };
  return printer;
}

void MainForm::SetPrintLabelBusy(bool busy) {
  hardCopyLabel_->SetBackground(busy ? kPrintingTeal : kMoneyGreen);
  hardCopyLabel_->repaint();  // printing holds the window thread: show the colour now
}

void MainForm::OpenDocument(const std::string& fileOrAddress) {
  settings_.opener->Open(fileOrAddress);
}

}  // namespace hoofline
