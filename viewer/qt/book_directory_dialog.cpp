#include "viewer/qt/book_directory_dialog.h"

#include <QFontMetrics>
#include <QStyle>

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
  // A key only moves the selection: the names are converted and fitted again only when the
  // folder's list has changed.
  if (shownFor_ != books_.Names()) {
    shownFor_ = books_.Names();
    shown_.clear();
    ShowNames();
    return;
  }
  list()->ShowRows(shown_, books_.Selected());
}

void BookDirectoryDialog::ShowNames() {
  // A name wider than the list ends in "..."; the whole name is its tool tip.
  const QFontMetrics metrics(list()->font());
  const int scrollBar = static_cast<int>(shownFor_.size()) > BookDirectory::kVisibleRows
                            ? list()->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                            : 0;
  const int room = kWidth - 2 * kFrameAndMargin - scrollBar;
  QStringList names;
  // File names are the desktop's own, in its encoding.
  for (const std::string& name : shownFor_) {
    names << QString::fromLocal8Bit(name);
    shown_ << metrics.elidedText(names.back(), Qt::ElideRight, room);
  }
  list()->ShowRows(shown_, books_.Selected());
  for (int i = 0; i < names.size() && i < list()->count(); ++i) {
    list()->item(i)->setToolTip(shown_.at(i) == names.at(i) ? QString() : names.at(i));
  }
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
