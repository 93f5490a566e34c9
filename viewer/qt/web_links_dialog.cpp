#include "viewer/qt/web_links_dialog.h"

#include <QLabel>

#include "platform/qt/font_mapping.h"
#include "viewer/qt/cp437_text.h"
#include "viewer/qt/row_list.h"
#include "viewer/windows/web_links.h"

namespace hoofline {

WebLinksDialog::WebLinksDialog(WebLinks& links, QWidget* mainWindow)
    : ModalSideWindow("WebLinkForm", mainWindow),
      links_(links),
      menu_(new QLabel("Select Website", this)),
      list_(new RowList("WebList", this)) {
  setFixedSize(kWidth, kHeight);
  menu_->setObjectName("WebMenu");
  menu_->setGeometry(0, 0, kWidth, kMenuHeight);
  menu_->setAlignment(Qt::AlignCenter);
  menu_->setFont(MappedPixelFont("Lucida Console", 27, true));
  list_->SetLook(MappedPixelFont("Lucida Console", kRowHeight), kRowHeight, Qt::black, Qt::white);
  list_->setGeometry(0, kMenuHeight, kWidth, kHeight - kMenuHeight);

  list_->onKeyDown = [this](int key) {
    links_.KeyDown(key);
    return false;
  };
  list_->onKeyPress = [this](int character) { return links_.KeyPress(character); };
  list_->onMouseDown = [this](int line) { return links_.MouseDown(line); };
  list_->onExit = [this] { done(links_.FocusLost()); };
  list_->onChanged = [this] { Refresh(); };
  connect(list_, &RowList::closeRequested, this, &QDialog::done);
}

void WebLinksDialog::Refresh() {
  list_->ShowRows(FromCp437Rows(WebLinks::kLines), links_.Selected());
}

void WebLinksDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnMainWindow();
}

void WebLinksDialog::Prepare() {
  Refresh();
}

QWidget* WebLinksDialog::KeyboardFocus() const {
  return list_;
}

}  // namespace hoofline
