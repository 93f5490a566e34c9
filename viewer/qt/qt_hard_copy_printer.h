#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>

#include "viewer/shell/hard_copy.h"

class QPrinter;

namespace hoofline {

// The hard copy's printer on a QPrinter: either the printer as the set-up dialog left it, or,
// when no printer is installed, a PDF file named after the title in a given folder. Device
// units are dots at 600 dpi, the resolution the hard copy's fixed positions were made for.
// Text is CP437, drawn with the same glyphs as the screen; a position is the top-left corner
// of the text, as on the Windows printer canvas.
class QtHardCopyPrinter final : public HardCopyPrinter {
 public:
  static constexpr int kResolution = 600;

  // Prints on `printer` (kept by the caller).
  explicit QtHardCopyPrinter(QPrinter& printer);
  // Writes "<pdfFolder>/<title>.pdf" (the folder made when missing) through `printer`. The
  // pages go to a hidden file beside it that replaces the PDF only once it is whole, so a
  // print that fails leaves an older PDF of that name as it was. Such hidden files of the same
  // name a viewer killed mid-print left are removed when the next document of that name begins.
  QtHardCopyPrinter(QPrinter& printer, const QString& pdfFolder);
  ~QtHardCopyPrinter() override;

  bool BeginDoc(const std::string& title) override;
  int PageHeight() override;
  void SetFont(const std::string& name, int points, bool bold) override;
  void TextOut(int x, int y, const std::string& text) override;
  void NewPage() override;
  void EndDoc() override;

  // The PDF file of the last document (empty when printing on a printer).
  const QString& outputFile() const { return outputFile_; }
  // Why BeginDoc or EndDoc failed, for the user.
  const QString& errorText() const { return errorText_; }
  // Called when a document has ended whole, with outputFile().
  std::function<void(const QString& outputFile)> onFinished;
  // Called when BeginDoc fails, or when the document could not be finished (a PDF file not
  // written whole is removed, and an older one of that name kept), with errorText().
  std::function<void(const QString& why)> onFailed;

 private:
  QPrinter& printer_;
  QString pdfFolder_;
  QPainter painter_;
  QFont font_;
  QString outputFile_;
  // Where the pages are written until they are whole, and the file they then replace (the
  // PDF's own path, or the file a link in its place points to).
  QString partFile_;
  QString replacedFile_;
  QString errorText_;
};

// `title` made into a file name: letters, digits, blank, "-", "." and "'" kept, anything else
// (a "/" for one) written as "_", leading dots and outer blanks removed, at most 100
// characters; "Hoofline" when nothing is left.
QString PrintFileName(const std::string& title);

}  // namespace hoofline
