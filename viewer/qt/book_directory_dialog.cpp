#include "viewer/qt/book_directory_dialog.h"

#include "platform/qt/font_mapping.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/book_directory.h"

namespace hoofline {
namespace {

const QColor kCream(255, 251, 240);
const QColor kGreen(0, 128, 0);

}  // namespace

BookDirectoryDialog::BookDirectoryDialog(BookDirectory& books, QWidget* mainWindow)
    : RowListWindow("PDFbooks", "BookList", mainWindow), books_(books) {
  setWindowTitle("Condition Book Resource Files");
  setFixedSize(kWidth, kHeight);
  list()->SetLook(MappedPixelFont("Lucida Console", kRowHeight, true), kRowHeight, kGreen, kCream);
  // More books than rows: the list box's scroll bar appears.
  list()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list()->setGeometry(0, 0, kWidth, kHeight);

  list()->onExit = [this] { done(books_.FocusLost()); };
}

void BookDirectoryDialog::Refresh() {
  QStringList names;
  // File names are the desktop's own, in its encoding.
  for (const std::string& name : books_.Names()) names << QString::fromLocal8Bit(name);
  list()->ShowRows(names, books_.Selected());
}

void BookDirectoryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreAcrossMainWindow();  // FormShow puts the top just below the main window's top
}

void BookDirectoryDialog::Prepare() {
  Refresh();
  list()->scrollToTop();
}

}  // namespace hoofline
