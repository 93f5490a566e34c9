// Condition-book names too long for the list end in "..." and carry the whole name as a tip.
#include <QListWidgetItem>
#include <QtTest/QTest>
#include <fstream>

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

}  // namespace
}  // namespace hoofline::gui_test
