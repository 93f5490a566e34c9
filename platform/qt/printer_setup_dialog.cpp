/*
 * Fills its widgets from the printer's present state and puts the choice back on the printer in
 * Apply alone. OK only closes the dialog with an accepted result, so the caller must then call
 * Apply. Between the two, the widgets themselves hold the choice: the paper box carries page size
 * ids as item data, and the orientation is the id of the checked button.
 */
#include "platform/qt/printer_setup_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hoofline {
namespace {

// The order here is the order in the paper box.
const QPageSize::PageSizeId kPapers[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::A4,
                                         QPageSize::A3,     QPageSize::A5,    QPageSize::Executive};

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, const QStringList& printers,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      printer_(printer),
      printersInstalled_(!printers.isEmpty()),
      printerBox_(new QComboBox(this)),
      paperBox_(new QComboBox(this)),
      orientation_(new QButtonGroup(this)) {
  setObjectName("PrinterSetup");
  setWindowTitle("Printer Setup");

  printerBox_->setObjectName("PrinterBox");
  if (printersInstalled_) {
    printerBox_->addItems(printers);
    const int current = printers.indexOf(printer_.printerName());
    // indexOf gives -1 when the printer's present name is not among those installed; the first one
    // is then selected.
    printerBox_->setCurrentIndex(current < 0 ? 0 : current);
  } else {
    // This text is never taken for a printer's name, because Apply skips the box when no printer
    // is installed.
    printerBox_->addItem("PDF file (no printer installed)");
    printerBox_->setEnabled(false);
  }

  paperBox_->setObjectName("PaperBox");
  const QPageSize::PageSizeId paper = printer_.pageLayout().pageSize().id();
  for (QPageSize::PageSizeId id : kPapers) {
    paperBox_->addItem(QPageSize::name(id), static_cast<int>(id));
    // The item just added is the last: for A4, the third paper, the count is 3 and the index
    // becomes 2. A paper not in the list leaves the box on its first item.
    if (id == paper) paperBox_->setCurrentIndex(paperBox_->count() - 1);
  }

  auto* portrait = new QRadioButton("Portrait", this);
  portrait->setObjectName("Portrait");
  auto* landscape = new QRadioButton("Landscape", this);
  landscape->setObjectName("Landscape");
  orientation_->addButton(portrait, 0);
  orientation_->addButton(landscape, 1);
  // Must follow the addButton calls, since the button is looked up by its id.
  SetLandscape(printer_.pageLayout().orientation() == QPageLayout::Landscape);
  auto* ways = new QHBoxLayout;
  ways->addWidget(portrait);
  ways->addWidget(landscape);
  ways->addStretch();

  auto* form = new QFormLayout;
  form->addRow("Printer:", printerBox_);
  form->addRow("Paper:", paperBox_);
  form->addRow("Orientation:", ways);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

void PrinterSetupDialog::SetLandscape(bool landscape) {
  // The group is exclusive, so checking one button clears the other.
  orientation_->button(landscape ? 1 : 0)->setChecked(true);
}

void PrinterSetupDialog::Apply() {
  if (printersInstalled_) {
    // With PDF output the pages would go to a file, not to the chosen printer.
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(printerBox_->currentText());
  }
  // Set after the printer, because changing the printer can change the page size too.
  const auto paper = static_cast<QPageSize::PageSizeId>(paperBox_->currentData().toInt());
  printer_.setPageSize(QPageSize(paper));
  printer_.setPageOrientation(orientation_->checkedId() == 1 ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
}

}  // namespace hoofline
