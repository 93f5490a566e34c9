#pragma once

#include "viewer/qt/row_list_window.h"

class QLabel;

namespace hoofline {

class WebLinks;

// TWebLinkForm: the caption WebMenu "Select Website" over the list WebList of the three web
// pages. Thin over the core's WebLinks, which keeps the selected line between openings. Esc
// cancels, Enter or a mouse press chooses, the list losing the focus cancels.
class WebLinksDialog : public RowListWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 440;
  static constexpr int kHeight = 151;
  static constexpr int kMenuHeight = 60;
  static constexpr int kRowHeight = 29;

  WebLinksDialog(WebLinks& links, QWidget* mainWindow);

  QLabel* menu() const { return menu_; }

 protected:
  void Refresh() override;
  void showEvent(QShowEvent* event) override;

 private:
  WebLinks& links_;
  QLabel* menu_;
};

}  // namespace hoofline
