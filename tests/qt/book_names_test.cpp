// Condition-book names too long for the list end in "..." and carry the whole name as a tip.
#include <QListWidgetItem>
#include <QtTest/QTest>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/qt/gui_fixture.h"
#include "viewer/qt/book_directory_dialog.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/row_list.h"

namespace hoofline::gui_test {
namespace {

using BookNames = ViewerTest;

TEST_F(BookNames, ALongNameIsElidedWithTheWholeNameAsItsToolTip) {
  Start();
  const std::string longName = "Aqueduct Winter Meet Condition Book Volume 2.pdf";
  for (const std::string& name : {longName, std::string("Belmont.pdf")}) {
    std::ofstream(folders_->Resources() + "/" + name) << "%PDF-1.4\n";
  }
  QStringList rows, tips;
  bool fits = true;
  auto watch = WhenModal<BookDirectoryDialog>([&](BookDirectoryDialog* window) {
    RowList* list = window->list();
    rows = list->RowTexts();
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
      tips << list->item(i)->toolTip();
      fits = fits && metrics.horizontalAdvance(list->item(i)->text()) < list->viewport()->width();
    }
    window->close();
  });
  Press(form_.get(), Qt::Key_F10);
  ASSERT_TRUE(WaitUntil([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows.at(0).endsWith(QChar(0x2026))) << rows.at(0).toStdString();
  EXPECT_TRUE(QString::fromStdString(longName).startsWith(rows.at(0).chopped(1)));
  EXPECT_EQ(tips.at(0), QString::fromStdString(longName));
  EXPECT_EQ(rows.at(1), "Belmont.pdf");
  EXPECT_EQ(tips.at(1), "");
  EXPECT_TRUE(fits);
}

// The rows and tips of one opening of the window: what the list shows after the movement keys
// pressed in it, with the selected row.
struct BookRows {
  QStringList rows, tips;
  int selected = -1;
};

TEST_F(BookNames, TheRowsAndTipsFollowTheFolderAtEachOpeningAndStayAsTheKeysMove) {
  Start();
  const std::string folder = folders_->Resources() + "/";
  const std::string longName = "Aqueduct Winter Meet Condition Book Volume 2.pdf";
  for (const std::string& name : {longName, std::string("Belmont.pdf")}) {
    std::ofstream(folder + name) << "%PDF-1.4\n";
  }
  auto open = [&](std::initializer_list<Qt::Key> keys) {
    BookRows seen;
    auto watch = WhenModal<BookDirectoryDialog>([&](BookDirectoryDialog* window) {
      RowList* list = window->list();
      for (const Qt::Key key : keys) Press(list, key);
      seen.rows = list->RowTexts();
      for (int i = 0; i < list->count(); ++i) seen.tips << list->item(i)->toolTip();
      seen.selected = list->currentRow();
      window->close();
    });
    Press(form_.get(), Qt::Key_F10);
    EXPECT_TRUE(WaitUntil([&] { return watch.ran(); }));
    EXPECT_TRUE(WaitForNameField());
    return seen;
  };

  const BookRows first = open({Qt::Key_Down});
  ASSERT_EQ(first.rows.size(), 2);
  EXPECT_TRUE(first.rows.at(0).endsWith(QChar(0x2026)));
  EXPECT_EQ(first.tips, QStringList({QString::fromStdString(longName), ""}));
  EXPECT_EQ(first.selected, 1);

  // The same two books: the same rows and tips, the selection from the top again.
  const BookRows again = open({});
  EXPECT_EQ(again.rows, first.rows);
  EXPECT_EQ(again.tips, first.tips);
  EXPECT_EQ(again.selected, 0);

  // The long name renamed to a short one (as many books as before), then a third book.
  ASSERT_EQ(std::rename((folder + longName).c_str(), (folder + "Aqueduct.pdf").c_str()), 0);
  const BookRows renamed = open({Qt::Key_Down, Qt::Key_Up});
  EXPECT_EQ(renamed.rows, QStringList({"Aqueduct.pdf", "Belmont.pdf"}));
  EXPECT_EQ(renamed.tips, QStringList({"", ""}));
  EXPECT_EQ(renamed.selected, 0);

  std::ofstream(folder + "Churchill Downs Spring Meet Condition Book.pdf") << "%PDF-1.4\n";
  const BookRows added = open({Qt::Key_End});
  ASSERT_EQ(added.rows.size(), 3);
  EXPECT_EQ(added.rows.mid(0, 2), renamed.rows);
  EXPECT_TRUE(added.rows.at(2).endsWith(QChar(0x2026)));
  EXPECT_EQ(added.tips, QStringList({"", "", "Churchill Downs Spring Meet Condition Book.pdf"}));
  EXPECT_EQ(added.selected, 2);
}

}  // namespace
}  // namespace hoofline::gui_test
