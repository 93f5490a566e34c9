// Typing into the name field and reading GLASS.
#include <QApplication>
#include <QClipboard>
#include <QtTest/QTest>

#include "tests/qt/gui_fixture.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"

namespace hoofline::gui_test {
namespace {

using NameEntry = ViewerTest;

TEST_F(NameEntry, TypedNameAndEnterAppendTheHorsesScreenToGlass) {
  Start();
  ASSERT_EQ(GlassLines().size(), 24);  // the start-up notice
  Type(form_.get(), "al3ph&a");
  EXPECT_EQ(form_->nameEdit()->text(), "ALPHA");  // upper case, "3" and "&" dropped
  Press(form_.get(), Qt::Key_Return);
  ASSERT_TRUE(WaitForNameField());
  // The notice's 24 lines stay and the horse's 24 follow, so the new screen begins at index 24.
  ASSERT_EQ(GlassLines().size(), 48);
  const QString report = GlassText(24);
  EXPECT_TRUE(report.contains("ALPHA")) << report.toStdString();
  // The lookup empties the field, ready for the next name.
  EXPECT_EQ(form_->nameEdit()->text(), "");
  EXPECT_EQ(form_->glass()->background(), QColor(0, 0, 0));
  EXPECT_EQ(form_->glass()->textColour(), QColor(0, 255, 255));
  // The new lines are in view.
  EXPECT_EQ(form_->glass()->FirstVisibleLine() + form_->glass()->VisibleRowCount(), 48);
}

TEST_F(NameEntry, PastedTextIsUpperCasedFilteredAndCutAtTwentyFour) {
  Start();
  struct Case {
    const char* pasted;
    const char* field;
  };
  // Characters are filtered before the text is cut. In the second case 2024 goes first, leaving
  // two blanks, and the 24 places then reach as far as MOR; cutting first would have ended at AND.
  // The third case loses the ampersand, the tab and the accented letter.
  const Case cases[] = {
      {"alpha", "ALPHA"},
      {"o'brien's dream 2024 and more text beyond", "O'BRIEN'S DREAM  AND MOR"},
      {"A&B\tC\u00e9D", "ABCD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    // Emptied each time, since a paste would otherwise join the text of the case before.
    form_->nameEdit()->clear();
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    Press(form_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form_->nameEdit()->text(), c.field);
  }
  // The pasted name is looked up as a typed one.
  form_->nameEdit()->clear();
  QApplication::clipboard()->setText("bravo");
  Press(form_.get(), Qt::Key_V, Qt::ControlModifier);
  Press(form_.get(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return GlassLines().size() == 48; }));
  EXPECT_TRUE(GlassText(24).contains("BRAVO"));
}

TEST_F(NameEntry, CtrlCCopiesTheRowsInViewAsPlainText) {
  Start();
  ShowHorse("ALPHA");
  // Cleared first, so that text left from an earlier copy cannot pass for this one.
  QApplication::clipboard()->clear();
  Press(form_.get(), Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied, form_->glass()->VisibleText());
  EXPECT_TRUE(copied.contains("ALPHA")) << copied.toStdString();
  EXPECT_TRUE(copied.contains(QChar(0x2502)));  // the box lines as their Unicode characters
  EXPECT_FALSE(copied.contains(" \n"));         // no trailing blanks
  // Rows are joined by line feeds with none after the last, so 24 rows would hold 23.
  EXPECT_EQ(copied.count('\n') + 1, form_->glass()->VisibleRowCount());
  // The key combination must not leave a C in the field.
  EXPECT_EQ(form_->nameEdit()->text(), "");
}

}  // namespace
}  // namespace hoofline::gui_test
