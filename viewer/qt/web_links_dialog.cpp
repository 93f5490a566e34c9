/*
 * Shows a fixed-size list of web pages under a heading label, while WebLinks holds the selected
 * line and decides the result when the list loses the focus.
 */
#include "viewer/qt/web_links_dialog.h"

#include <QLabel>

#include "platform/qt/font_mapping.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/web_links.h"

namespace hoofline {

WebLinksDialog::WebLinksDialog(WebLinks& links, QWidget* mainWindow)
    : RowListWindow("WebLinkForm", "WebList", mainWindow),
      links_(links),
      menu_(new QLabel("Select Website", this)) {
  setFixedSize(kWidth, kHeight);
  menu_->setObjectName("WebMenu");
  menu_->setGeometry(0, 0, kWidth, kMenuHeight);
  menu_->setAlignment(Qt::AlignCenter);
  menu_->setFont(MappedPixelFont("Lucida Console", 27, true));
  list()->SetLook(MappedPixelFont("Lucida Console", kRowHeight), kRowHeight, Qt::black, Qt::white);
  // The list gets 151 - 60 = 91 pixels, enough for three rows of 29 (87).
  list()->setGeometry(0, kMenuHeight, kWidth, kHeight - kMenuHeight);

  list()->onExit = [this] { done(links_.FocusLost()); };
}

void WebLinksDialog::Refresh() {
  list()->ShowRows(FromCp437Rows(WebLinks::kLines), links_.Selected());
}

void WebLinksDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done again at each showing, so the dialog follows a main window that has moved.
  CentreOnMainWindow();
}

}  // namespace hoofline
