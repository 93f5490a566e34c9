// Typing into the name field and reading GLASS.
#include <QApplication>
#include <QtTest/QTest>

#include "tests/gui/gui_fixture.h"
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
  ASSERT_EQ(GlassLines().size(), 48);
  const QString report = GlassText(24);
  EXPECT_TRUE(report.contains("ALPHA")) << report.toStdString();
  EXPECT_EQ(form_->nameEdit()->text(), "");
  EXPECT_EQ(form_->glass()->background(), QColor(0, 0, 0));
  EXPECT_EQ(form_->glass()->textColour(), QColor(0, 255, 255));
  // The new lines are in view.
  EXPECT_EQ(form_->glass()->FirstVisibleLine() + form_->glass()->VisibleRowCount(), 48);
}

}  // namespace
}  // namespace hoofline::gui_test
