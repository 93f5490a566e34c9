#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "viewer/qt/row_list_window.h"

namespace hoofline {

class BookDirectory;

// TPDFbooks: the condition books, the "*.pdf" files of the resources folder in the list
// BookList. Thin over the core's BookDirectory, which lists the folder before the window opens.
// Enter or a mouse press chooses; Esc, the list losing the focus or the close box cancels.
class BookDirectoryDialog : public RowListWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 596;  // 16 rows of 37 pixels inside a 2-pixel frame
  static constexpr int kRowHeight = 37;
  // The list's frame and the row text's margin, on either side.
  static constexpr int kFrameAndMargin = 6;

  BookDirectoryDialog(BookDirectory& books, QWidget* mainWindow);

 protected:
  void Refresh() override;
  void Prepare() override;
  void showEvent(QShowEvent* event) override;

 private:
  // The rows and their tool tips for the names in shownFor_.
  void ShowNames();

  BookDirectory& books_;
  // The names last shown and their rows, as fitted to the list.
  std::vector<std::string> shownFor_;
  QStringList shown_;
};

}  // namespace hoofline
