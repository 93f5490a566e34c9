#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QPrinter;

namespace hoofline {

// The printer set-up (F1): which printer, which paper and which way round, for the hard copies
// to come. It prints nothing and writes no file; OK keeps the choice on the printer, Cancel or
// Esc leaves it as it was. Without an installed printer the hard copy goes to a PDF file, and
// only the paper and the orientation are chosen.
class PrinterSetupDialog : public QDialog {
  Q_OBJECT

 public:
  // `printers`: the installed printers' names (none: the PDF file).
  PrinterSetupDialog(QPrinter& printer, const QStringList& printers, QWidget* parent);

  // The choice onto the printer (after OK).
  void Apply();

  QComboBox* printerBox() const { return printerBox_; }
  QComboBox* paperBox() const { return paperBox_; }
  // 0 portrait, 1 landscape.
  void SetLandscape(bool landscape);

 private:
  QPrinter& printer_;
  bool printersInstalled_;
  QComboBox* printerBox_;
  QComboBox* paperBox_;
  QButtonGroup* orientation_;
};

}  // namespace hoofline
