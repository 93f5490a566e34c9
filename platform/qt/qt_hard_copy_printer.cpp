/*
 * Draws a document's text on a QPrinter, which ends as paper or, when a PDF folder is given, as a
 * file in it. BeginDoc sets up the printer and opens the painter; SetFont, TextOut and NewPage
 * then work on it until EndDoc closes it and reports. SetFont comes before TextOut, which measures
 * with the font kept there. A failure leaves its text in errorText_ and goes to onFailed; success
 * goes to onFinished with the file's path, empty for a printer.
 */
#include "platform/qt/qt_hard_copy_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <algorithm>

#include "common/cp437.h"
#include "platform/qt/font_mapping.h"

namespace hoofline {

QString PrintFileName(const std::string& title) {
  QString name;
  for (unsigned char c : title) {
    // Works on single CP437 bytes, so one outside this set becomes one underscore: "Race 3/4"
    // gives "Race 3_4".
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == ' ' || c == '-' || c == '.' || c == '\'';
    name += kept ? QChar(c) : QChar('_');
  }
  // Blanks go first, so that dots behind them are found: " ..Card" gives "Card", and ".." gives
  // nothing and falls back to the default name.
  name = name.trimmed();
  while (name.startsWith('.')) name.remove(0, 1);
  // Trimmed again, as the cut at 100 characters may leave a blank at the end.
  name = name.left(100).trimmed();
  return name.isEmpty() ? QStringLiteral("Hoofline") : name;
}

QtHardCopyPrinter::QtHardCopyPrinter(QPrinter& printer) : printer_(printer) {}

QtHardCopyPrinter::QtHardCopyPrinter(QPrinter& printer, const QString& pdfFolder)
    : printer_(printer), pdfFolder_(pdfFolder) {}

QtHardCopyPrinter::~QtHardCopyPrinter() {
  // A document dropped without EndDoc is closed here, and neither callback is called.
  if (painter_.isActive()) painter_.end();
}

bool QtHardCopyPrinter::BeginDoc(const std::string& title) {
  errorText_.clear();
  outputFile_.clear();
  // The resolution, the output format and the file name must be set before the painter begins;
  // QPrinter does not take them while it is being painted on.
  printer_.setResolution(kResolution);
  printer_.setDocName(QString::fromUtf8(Cp437ToUtf8(title)));
  if (!pdfFolder_.isEmpty()) {
    if (!QDir().mkpath(pdfFolder_)) {
      errorText_ = QStringLiteral("The folder %1 could not be made.").arg(pdfFolder_);
      if (onFailed) onFailed(errorText_);
      return false;
    }
    outputFile_ = QDir(pdfFolder_).filePath(PrintFileName(title) + ".pdf");
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(outputFile_);
  }
  if (!painter_.begin(&printer_)) {
    errorText_ = pdfFolder_.isEmpty()
                     ? QStringLiteral("The printer %1 could not start the document.")
                           .arg(printer_.printerName())
                     : QStringLiteral("The file %1 could not be written.").arg(outputFile_);
    outputFile_.clear();
    if (onFailed) onFailed(errorText_);
    return false;
  }
  return true;
}

int QtHardCopyPrinter::PageHeight() {
  // In the printer's dots, the units of TextOut's y.
  return printer_.height();
}

void QtHardCopyPrinter::SetFont(const std::string& name, int points, bool bold) {
  // Tied to the printer, so that points are converted at its resolution and not the screen's.
  font_ = QFont(MappedPointFont(QString::fromStdString(name), points, bold), &printer_);
  painter_.setFont(font_);
}

void QtHardCopyPrinter::TextOut(int x, int y, const std::string& text) {
  const QFontMetrics metrics(font_, &printer_);
  // drawText takes the baseline, while y is the top of the line: with y 100 and an ascent of 40 it
  // draws at 140.
  painter_.drawText(QPoint(x, y + metrics.ascent()), QString::fromUtf8(Cp437ToUtf8(text)));
}

void QtHardCopyPrinter::NewPage() {
  printer_.newPage();
}

namespace {

// A PDF file is whole when it is a regular file that ends with its end-of-file marker: a write
// that failed part way (a full disk) leaves it short of that, or empty.
bool WholePdf(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  if (size <= 0) return false;
  constexpr qint64 kTail = 1024;
  // A file shorter than the tail is read from its start: 600 - 1024 is negative, so the offset
  // becomes 0.
  if (!file.seek(std::max<qint64>(0, size - kTail))) return false;
  return file.read(kTail).contains("%%EOF");
}

}  // namespace

void QtHardCopyPrinter::EndDoc() {
  // Ended before the check, since the end of the file is written only now.
  const bool ended = painter_.end();
  if (!outputFile_.isEmpty() && !(ended && WholePdf(outputFile_))) {
    // No half-written file is left behind to be taken for a hard copy.
    QFile::remove(outputFile_);
    errorText_ = QStringLiteral(
                     "The file %1 could not be written whole (is the disk full?); "
                     "nothing was printed.")
                     .arg(outputFile_);
    outputFile_.clear();
    if (onFailed) onFailed(errorText_);
    return;
  }
  if (!ended) {
    errorText_ =
        QStringLiteral("The printer %1 could not finish the document.").arg(printer_.printerName());
    if (onFailed) onFailed(errorText_);
    return;
  }
  if (onFinished) onFinished(outputFile_);
}

}  // namespace hoofline
