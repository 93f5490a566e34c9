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
    : ModalSideWindow("PDFbooks", mainWindow), books_(books), list_(new RowList("BookList", this)) {
  setWindowTitle("Condition Book Resource Files");
  setFixedSize(kWidth, kHeight);
  list_->SetLook(MappedPixelFont("Lucida Console", kRowHeight, true), kRowHeight, kGreen, kCream);
  // More books than rows: the list box's scroll bar appears.
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setGeometry(0, 0, kWidth, kHeight);

  list_->onKeyDown = [this](int key) {
    books_.KeyDown(key);
    return false;
  };
  list_->onKeyPress = [this](int character) { return books_.KeyPress(character); };
  list_->onMouseDown = [this](int line) { return books_.MouseDown(line); };
  list_->onExit = [this] { done(books_.FocusLost()); };
  list_->onChanged = [this] { Refresh(); };
  connect(list_, &RowList::closeRequested, this, &QDialog::done);
}

void BookDirectoryDialog::Refresh() {
  QStringList names;
  // File names are the desktop's own, in its encoding.
  for (const std::string& name : books_.Names()) names << QString::fromLocal8Bit(name);
  list_->ShowRows(names, books_.Selected());
}

void BookDirectoryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreAcrossMainWindow();  // FormShow puts the top just below the main window's top
}

void BookDirectoryDialog::Prepare() {
  Refresh();
  list_->scrollToTop();
}

QWidget* BookDirectoryDialog::KeyboardFocus() const {
  return list_;
}

}  // namespace hoofline
