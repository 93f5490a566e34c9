// The arrow keys through the charts of a horse's starts and along the race card.
#include <QApplication>
#include <QtTest/QTest>

#include "tests/qt/gui_fixture.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"

namespace hoofline::gui_test {
namespace {

class Charts : public ViewerTest {
 protected:
  // Presses `key` in the name field and waits until the field has the focus again.
  void Step(Qt::Key key) {
    Press(form_.get(), key);
    ASSERT_TRUE(WaitForNameField());
  }
  // The chart's date and race number as GLASS shows them.
  QString ChartHeading() const {
    const QStringList lines = GlassLines();
    if (lines.size() < 4) return {};
    return RightTrimmed(lines.at(1).mid(2, 27)).trimmed() + " / " +
           RightTrimmed(lines.at(3).left(10)).trimmed();
  }
};

TEST_F(Charts, DownAndUpWalkTheStartsLeftAndRightTheCardUpAtTheNewestReturnsToTheHorse) {
  Start();
  ShowHorse("ALPHA");

  struct Expected {
    Qt::Key key;
    const char* heading;
    const char* starter;  // a horse that must be on the chart
  };
  const Expected steps[] = {
      {Qt::Key_Down, "Date: Fri 05-Jan-2024 / Race#:  5", "4^ALPHA"},
      {Qt::Key_Right, "Date: Fri 05-Jan-2024 / Race#:  6", "4^CHARLIE"},
      {Qt::Key_Right, "Date: Fri 05-Jan-2024 / Race#:  6", "4^CHARLIE"},  // the card's end
      {Qt::Key_Left, "Date: Fri 05-Jan-2024 / Race#:  5", "4^ALPHA"},
      {Qt::Key_Left, "Date: Fri 05-Jan-2024 / Race#:  4", "BRAVO"},
      {Qt::Key_Left, "Date: Fri 05-Jan-2024 / Race#:  4", "BRAVO"},  // the card's start
      {Qt::Key_Down, "Date: Fri 08-Dec-2023 / Race#:  7", "ALPHA"},
      {Qt::Key_Down, "Date: Fri 10-Nov-2023 / Race#:  3", "ALPHA"},
      {Qt::Key_Down, "Date: Fri 10-Nov-2023 / Race#:  3", "ALPHA"},  // the oldest start again
      {Qt::Key_Up, "Date: Fri 08-Dec-2023 / Race#:  7", "ALPHA"},
      {Qt::Key_Up, "Date: Fri 05-Jan-2024 / Race#:  5", "4^ALPHA"},
  };
  for (const Expected& step : steps) {
    SCOPED_TRACE(step.heading);
    Step(step.key);
    // Each chart replaces every line of GLASS, in dark grey and yellow.
    EXPECT_EQ(GlassLines().size(), 24);
    EXPECT_EQ(ChartHeading(), step.heading) << GlassText().toStdString();
    EXPECT_TRUE(GlassText().contains(step.starter)) << GlassText().toStdString();
    EXPECT_EQ(form_->glass()->background(), QColor(48, 48, 48));
    EXPECT_EQ(form_->glass()->textColour(), QColor(255, 255, 0));
  }

  // Up at the newest start: the horse again, added below the chart in black and aqua.
  Press(form_.get(), Qt::Key_Up);
  ASSERT_TRUE(WaitUntil([&] { return GlassLines().size() == 48; }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_TRUE(GlassText(24).contains("4^ALPHA")) << GlassText(24).toStdString();
  EXPECT_TRUE(GlassText(24).contains("05Jan24- 5Aqu"));
  EXPECT_EQ(form_->glass()->background(), QColor(0, 0, 0));
  EXPECT_EQ(form_->glass()->textColour(), QColor(0, 255, 255));
  EXPECT_EQ(form_->nameEdit()->text(), "");
}

TEST_F(Charts, ChartLinesAreDrawnInViewFromTheTop) {
  Start();
  ShowHorse("ALPHA");
  Step(Qt::Key_Down);
  EXPECT_EQ(form_->glass()->FirstVisibleLine(), 0);
  EXPECT_TRUE(form_->glass()->VisibleLines().join('\n').contains("Race#:  5"));
}

}  // namespace
}  // namespace hoofline::gui_test
