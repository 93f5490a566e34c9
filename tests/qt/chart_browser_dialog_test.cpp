// F5: the chart browser's day list (built at its first showing), the tracks of a clicked day,
// the races of a chosen track and the chart of a chosen race.
#include "viewer/qt/chart_browser_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "side_fixture.h"
#include "viewer/database/tracks.h"
#include "viewer/qt/main_form.h"

namespace hoofline::side_test {
namespace {

using ChartBrowserTest = SideWindowsTest;

QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

QStringList Numbers(int from, int to) {
  QStringList rows;
  for (int n = from; n <= to; ++n) rows << QString::number(n);
  return rows;
}

TEST_F(ChartBrowserTest, DaysAtFirstShowingTracksOfAClickedDayAndEscCloses) {
  // Nothing is built before the window is first shown: not the window, not its days.
  EXPECT_EQ(form_->findChild<ChartBrowserDialog*>(), nullptr);
  EXPECT_FALSE(form_->core().chartBrowser.Created());

  const QString noTrack(16, '-');
  QStringList before, firstDay, secondDay, races, captions, days;
  QSize size;
  bool checked = false;
  auto watch = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    size = window->size();
    EXPECT_EQ(window->windowTitle(), "ChartBrowser");
    EXPECT_EQ(QApplication::focusWidget(), window->dateList());
    days = Rows(window->dateList());
    const struct {
      QListWidget* list;
      int left;
      int width;
    } columns[] = {{window->dateList(), 112, 240},
                   {window->trackList(), 368, 240},
                   {window->raceList(), 632, 448}};
    for (const auto& column : columns) {
      EXPECT_EQ(column.list->x(), column.left);
      EXPECT_EQ(column.list->width(), column.width);
      EXPECT_EQ(column.list->font().pixelSize(), 16);
      // Whole rows only: the viewport holds exactly 30 rows of 19 pixels.
      EXPECT_EQ(column.list->viewport()->height(), 30 * 19);
      EXPECT_LE(column.list->geometry().bottom(), 640);
      auto* caption = window->findChild<QLabel*>(column.list->objectName() + "Caption");
      ASSERT_NE(caption, nullptr);
      EXPECT_LE(caption->geometry().bottom(), column.list->y());
      captions << caption->text();
    }
    EXPECT_TRUE(window->dateList()->font().bold());
    EXPECT_EQ(window->dateList()->visualItemRect(window->dateList()->item(0)).height(), 19);

    before = Rows(window->trackList());
    races = Rows(window->raceList());
    PressRow(window->dateList(), 0);
    firstDay = Rows(window->trackList());
    PressRow(window->dateList(), 1);
    secondDay = Rows(window->trackList());
    checked = true;
    Press(window, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  ASSERT_TRUE(checked);
  auto* browser = form_->findChild<ChartBrowserDialog*>();
  ASSERT_NE(browser, nullptr);         // kept for the next opening
  EXPECT_FALSE(browser->isVisible());  // Esc closed it

  EXPECT_EQ(size, QSize(1088, 640));
  EXPECT_EQ(captions, (QStringList{"Days", "Tracks", "Races"}));
  ASSERT_EQ(days.size(), 62);  // 9 March, 2 March and STONE ROY's sixty days
  EXPECT_EQ(days[0], "Sat 09-Mar-2024");
  EXPECT_EQ(days[1], "Sat 02-Mar-2024");
  EXPECT_EQ(before, Numbers(1, 30));
  EXPECT_TRUE(races.isEmpty());
  // 9 March: Aqu (track 2) and track 5, in track-number order, then hyphens.
  ASSERT_EQ(firstDay.size(), 30);
  EXPECT_EQ(firstDay[0].toStdString(), TrackName(2));
  EXPECT_EQ(firstDay[1].toStdString(), TrackName(5));
  EXPECT_EQ(firstDay.mid(2), QStringList(28, noTrack));
  // 2 March: track 5 only; nothing of 9 March is left behind.
  ASSERT_EQ(secondDay.size(), 30);
  EXPECT_EQ(secondDay[0].toStdString(), TrackName(5));
  EXPECT_EQ(secondDay.mid(1), QStringList(29, noTrack));
}

// The race column of a day with two tracks; Enter on a race shows its chart on GLASS, Left and
// Right walk that card and Up goes back to the horse shown before. The history stays.
TEST_F(ChartBrowserTest, EnterOnARaceShowsItsChartThenTheCardAndBackToTheHorse) {
  ShowHorse("MIKE");
  const std::vector<std::string> historyBefore = {form_->core().history.Row(0),
                                                  form_->core().history.Row(1)};
  QStringList aquRaces, fiveRaces, afterHyphen;
  auto watch = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    PressRow(window->dateList(), 0);  // 9 March
    Press(window, Qt::Key_Tab);       // to the tracks
    EXPECT_EQ(QApplication::focusWidget(), window->trackList());
    Press(window, Qt::Key_Down);  // the first track row: Aqu
    aquRaces = Rows(window->raceList());
    PressRow(window->trackList(), 1);  // track 5
    fiveRaces = Rows(window->raceList());
    PressRow(window->trackList(), 5);  // a hyphen row
    afterHyphen = Rows(window->raceList());
    PressRow(window->trackList(), 0);
    Press(window, Qt::Key_Tab);  // to the races
    EXPECT_EQ(QApplication::focusWidget(), window->raceList());
    Press(window, Qt::Key_Down);  // race 1
    Press(window, Qt::Key_Down);  // race 2
    Press(window, Qt::Key_Return);
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  ASSERT_EQ(aquRaces.size(), 2);
  EXPECT_TRUE(aquRaces[0].startsWith(" 1  6.0f")) << aquRaces[0].toStdString();
  EXPECT_TRUE(aquRaces[0].endsWith("BRAVO"));
  EXPECT_TRUE(aquRaces[1].endsWith("CHARLIE"));
  ASSERT_EQ(fiveRaces.size(), 1);
  EXPECT_TRUE(fiveRaces[0].startsWith(" 3"));
  EXPECT_TRUE(fiveRaces[0].endsWith("ALPHA"));
  EXPECT_TRUE(afterHyphen.isEmpty());

  // Race 2 at Aqu on the screen.
  std::string screen = GlassText();
  EXPECT_NE(screen.find("Date: Sat 09-Mar-2024"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Race#:  2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("CHARLIE"), std::string::npos);
  EXPECT_EQ(form_->core().history.Row(0), historyBefore[0]);
  EXPECT_EQ(form_->core().history.Row(1), historyBefore[1]);

  Press(form_.get(), Qt::Key_Left);  // race 1 of the card
  ASSERT_TRUE(QTest::qWaitFor([&] { return GlassText().find("Race#:  1") != std::string::npos; }));
  EXPECT_NE(GlassText().find("BRAVO"), std::string::npos);
  Press(form_.get(), Qt::Key_Right);  // race 2 again
  ASSERT_TRUE(QTest::qWaitFor([&] { return GlassText().find("Race#:  2") != std::string::npos; }));
  EXPECT_EQ(form_->core().history.Row(0), historyBefore[0]);

  Press(form_.get(), Qt::Key_Up);  // back to MIKE's past performances
  ASSERT_TRUE(QTest::qWaitFor([&] { return GlassText().find("Race#:") == std::string::npos; }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_NE(GlassText().find("MIKE"), std::string::npos) << GlassText();
}

// Enter takes the race the list marks as current even when it is only framed, not selected, as
// a list shows its first line when it gets the focus by Tab on some platforms.
TEST_F(ChartBrowserTest, EnterOnTheFramedRaceShowsItsChart) {
  bool closedByTest = false;
  auto watch = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    PressRow(window->dateList(), 0);   // 9 March
    PressRow(window->trackList(), 0);  // Aqu: races 1 and 2
    Press(window, Qt::Key_Tab);        // to the races
    window->raceList()->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    ASSERT_FALSE(window->raceList()->currentItem()->isSelected());
    Press(window, Qt::Key_Return);
    // Closed by the test only when Enter did not close it.
    closedByTest = window->isVisible();
    if (closedByTest) window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_FALSE(closedByTest);
  const std::string screen = GlassText();
  EXPECT_NE(screen.find("Race#:  2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("CHARLIE"), std::string::npos);
}

// A double-click on a race chooses it as Enter does; a double-click on the tracks chooses none.
TEST_F(ChartBrowserTest, ADoubleClickOnARaceShowsItsChart) {
  bool stillOpen = false, closedByTest = false;
  int races = 0;
  auto watch = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    PressRow(window->dateList(), 0);
    PressRow(window->trackList(), 1);  // track 5: race 3
    auto doubleClick = [](QListWidget* list, int row) {
      // As the window system reports one: a click, then the second press as a double-click.
      const QPoint centre = list->visualItemRect(list->item(row)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    };
    doubleClick(window->trackList(), 1);
    stillOpen = window->isVisible();
    races = window->raceList()->count();
    doubleClick(window->raceList(), 0);
    // Closed by the test only when the double-click did not close it.
    closedByTest = window->isVisible();
    if (closedByTest) window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(races, 1);
  EXPECT_FALSE(closedByTest);
  const std::string screen = GlassText();
  EXPECT_NE(screen.find("Race#:  3"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ALPHA"), std::string::npos);
}

TEST_F(ChartBrowserTest, KeysChooseADayAndTheTracksStayForTheNextOpening) {
  QStringList tracks, reopened;
  auto first = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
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

  ASSERT_FALSE(tracks.isEmpty());
  EXPECT_EQ(tracks[0].toStdString(), TrackName(5));
  EXPECT_EQ(reopened, tracks);
}

}  // namespace
}  // namespace hoofline::side_test
