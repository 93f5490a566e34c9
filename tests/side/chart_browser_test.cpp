// F5: the chart browser's day list (built at start-up), the tracks of a clicked day and the
// empty race column.
#include <QListWidget>
#include <QTest>

#include "side_fixture.h"
#include "viewer/database/tracks.h"
#include "viewer/qt/chart_browser_dialog.h"
#include "viewer/qt/main_form.h"

namespace hoofline::side_test {
namespace {

using ChartBrowserTest = SideWindowsTest;

// Copies the texts out, so a test can still compare a column after the window that owned the list
// has closed.
QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Both ends are included: Numbers(1, 30) gives the thirty rows "1" to "30".
QStringList Numbers(int from, int to) {
  QStringList rows;
  for (int n = from; n <= to; ++n) rows << QString::number(n);
  return rows;
}

// The checks inside the watch need the live window, while the column contents are copied out and
// compared once the main window has the focus back. Those copies are taken in order, before any
// click, after row 0 and after row 1, so each shows what one press changed.
TEST_F(ChartBrowserTest, DaysAtStartTracksOfAClickedDayAndAnEmptyRaceColumn) {
  auto* browser = form_->findChild<ChartBrowserDialog*>();
  ASSERT_NE(browser, nullptr);
  // Filled when the window was created, before it is ever shown.
  ASSERT_EQ(browser->dateList()->count(), 62);  // 9 March, 2 March and STONE ROY's sixty days
  EXPECT_EQ(browser->dateList()->item(0)->text(), "Sat 09-Mar-2024");
  EXPECT_EQ(browser->dateList()->item(1)->text(), "Sat 02-Mar-2024");

  // A track row without a track shows sixteen hyphens, and the two days below differ in how many
  // such rows they leave.
  const QString noTrack(16, '-');
  QStringList before, firstDay, secondDay, races;
  QSize size;
  bool stillOpenAfterEscape = false;
  // The watch has to exist before F5 is pressed, because its action runs while the modal window is
  // up.
  auto watch = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    size = window->size();
    EXPECT_EQ(window->windowTitle(), "ChartBrowser");
    EXPECT_EQ(QApplication::focusWidget(), window->dateList());
    const struct {
      QListWidget* list;
      int left;
    } columns[] = {
        {window->dateList(), 112}, {window->trackList(), 368}, {window->raceList(), 632}};
    for (const auto& column : columns) {
      EXPECT_EQ(column.list->geometry(), QRect(column.left, 8, 240, 575));
      EXPECT_EQ(column.list->font().pixelSize(), 16);
    }
    EXPECT_TRUE(window->dateList()->font().bold());
    EXPECT_EQ(window->dateList()->visualItemRect(window->dateList()->item(0)).height(), 19);

    before = Rows(window->trackList());
    races = Rows(window->raceList());
    PressRow(window->dateList(), 0);
    firstDay = Rows(window->trackList());
    PressRow(window->dateList(), 1);
    secondDay = Rows(window->trackList());
    Press(window, Qt::Key_Escape);  // only the close box closes it
    stillOpenAfterEscape = window->isVisible();
    window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  // The locals captured by reference are read only after this wait, when no more of the action is
  // due.
  ASSERT_TRUE(WaitForNameField());

  EXPECT_EQ(size, QSize(1088, 640));
  // Until a day is chosen the track column holds plain row numbers rather than hyphens.
  EXPECT_EQ(before, Numbers(1, 30));
  EXPECT_TRUE(races.isEmpty());
  // 9 March: Aqu (track 2) and track 5, in track-number order, then hyphens.
  ASSERT_EQ(firstDay.size(), 30);
  EXPECT_EQ(firstDay[0].toStdString(), TrackName(2));
  EXPECT_EQ(firstDay[1].toStdString(), TrackName(5));
  // Two tracks and 28 hyphen rows make up the 30 rows.
  EXPECT_EQ(firstDay.mid(2), QStringList(28, noTrack));
  // 2 March: track 5 only; nothing of 9 March is left behind.
  ASSERT_EQ(secondDay.size(), 30);
  EXPECT_EQ(secondDay[0].toStdString(), TrackName(5));
  EXPECT_EQ(secondDay.mid(1), QStringList(29, noTrack));
  EXPECT_TRUE(stillOpenAfterEscape);
}

TEST_F(ChartBrowserTest, KeysChooseADayAndTheTracksStayForTheNextOpening) {
  QStringList tracks, reopened;
  auto first = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    // With no current row yet, the first Down only lands on row 0, so it takes a second one to
    // reach row 1.
    Press(window, Qt::Key_Down);  // the first line
    Press(window, Qt::Key_Down);  // 2 March
    tracks = Rows(window->trackList());
    window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  auto second = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    reopened = Rows(window->trackList());
    window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  // Guards the tracks[0] below, since an empty list would be indexed out of range.
  ASSERT_FALSE(tracks.isEmpty());
  EXPECT_EQ(tracks[0].toStdString(), TrackName(5));
  // The second opening chooses no day, so equal rows mean the tracks of 2 March were kept rather
  // than reset to numbers.
  EXPECT_EQ(reopened, tracks);
}

}  // namespace
}  // namespace hoofline::side_test
