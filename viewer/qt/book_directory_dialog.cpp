#include "viewer/qt/book_directory_dialog.h"

#include "platform/qt/font_mapping.h"
#include "viewer/qt/modal_activation.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/book_directory.h"

namespace hoofline {
namespace {

const QColor kCream(255, 251, 240);
const QColor kGreen(0, 128, 0);

}  // namespace

BookDirectoryDialog::BookDirectoryDialog(BookDirectory& books, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      books_(books),
      list_(new RowList("BookList", this)),
      mainWindow_(mainWindow) {
  setObjectName("PDFbooks");
  setWindowTitle("Condition Book Resource Files");
  setModal(true);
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
  // Centred on the main window across; FormShow puts the top just below the main window's top.
  const QRect main = mainWindow_->frameGeometry();
  move(main.center().x() - frameGeometry().width() / 2, main.top() + 24);
}

int BookDirectoryDialog::ShowModalOver(QWidget& mainWindow) {
  mainWindow_ = &mainWindow;
  Refresh();
  list_->scrollToTop();
  const int result = ExecActive(*this, list_, mainWindow);
  return result == kModalChosen ? kModalChosen : kModalCancelled;
}

}  // namespace hoofline
