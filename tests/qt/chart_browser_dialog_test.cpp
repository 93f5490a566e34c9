// F5: the chart browser's day list (built at its first showing), the tracks of a clicked day,
// the races of a chosen track and the chart of a chosen race.
#include "viewer/qt/chart_browser_dialog.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
#include <string>

#include "side_fixture.h"
#include "tests/support/file_helpers.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/qt/main_form.h"
#include "viewer/windows/chart_browser.h"

namespace hoofline::side_test {
namespace {

using ChartBrowserTest = SideWindowsTest;

// The texts the list draws for its rows.
QStringList Rows(QAbstractItemView* list) {
  QStringList rows;
  for (int i = 0; i < list->model()->rowCount(); ++i)
    rows << list->model()->index(i, 0).data().toString();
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
      QListView* list;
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
    EXPECT_EQ(window->dateList()->visualRect(window->dateList()->model()->index(0, 0)).height(),
              19);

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
    QListView* races = window->raceList();
    races->selectionModel()->setCurrentIndex(races->model()->index(1, 0),
                                             QItemSelectionModel::NoUpdate);
    ASSERT_FALSE(races->selectionModel()->isSelected(races->currentIndex()));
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
    auto doubleClick = [](QListView* list, int row) {
      // As the window system reports one: a click, then the second press as a double-click.
      const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    };
    doubleClick(window->trackList(), 1);
    stillOpen = window->isVisible();
    races = window->raceList()->model()->rowCount();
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

// A day list built again between two openings (as after the database changed) with as many
// lines as before: the window shows the new days, none of them chosen, as it shows any new day
// list.
TEST_F(ChartBrowserTest, ADayListBuiltAgainIsShownAnewEvenWithAsManyLines) {
  QStringList reopened, tracks;
  int linesBefore = 0, current = 0;
  bool selected = true;
  auto first = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    linesBefore = window->dateList()->model()->rowCount();
    PressRow(window->dateList(), 1);
    window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  // New tables: every day a week later, the same tracks; the browser made again.
  for (std::size_t row = 1; row < globals_.ChartDays.size(); ++row) globals_.ChartDays[row] += 7;
  form_->core().chartBrowser = ChartBrowser();
  auto second = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    reopened = Rows(window->dateList());
    selected = !window->dateList()->selectionModel()->selectedIndexes().isEmpty();
    current = window->dateList()->currentIndex().row();
    tracks = Rows(window->trackList());
    window->close();
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  ASSERT_EQ(reopened.size(), linesBefore);
  EXPECT_EQ(reopened[0].toStdString(), DayText(fixture::Day(2024, 3, 16)));
  EXPECT_EQ(reopened[1].toStdString(), DayText(fixture::Day(2024, 3, 9)));
  EXPECT_FALSE(selected);
  EXPECT_LE(current, 0);  // at most the frame on the first line that a list with the focus shows
  EXPECT_EQ(tracks, Numbers(1, 30));
}

std::uint32_t Le32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

void PutLe32At(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A damaged CHART.MAP whose added run goes back and forth between the oldest and the newest day,
// record after record: the start-up walk opens a day line for each of its records, so the day
// list holds far more lines than there are days.
class LongDayListTest : public SideWindowsTest {
 protected:
  static constexpr int kAlternations = 200000;

  void DamageFiles(const std::string& dataFolder) override {
    const std::string path = dataFolder + "/CHART.MAP";
    std::string map = test::ReadWholeFile(path);
    const std::uint32_t main = Le32At(map, 0);
    ASSERT_EQ(Le32At(map, 4), 0u);  // no added run yet
    ASSERT_EQ(map.size(), 8 + 8 * std::size_t{main});
    const std::string oldest = map.substr(8, 8);               // record 1
    const std::string newest = map.substr(map.size() - 8, 8);  // the last record
    for (int i = 0; i < kAlternations; ++i) map += i % 2 == 0 ? oldest : newest;
    PutLe32At(map, 4, kAlternations);
    test::WriteWholeFile(path, map);
  }
};

TEST_F(LongDayListTest, EveryLineIsListedAndTheKeysAndClicksReachEitherEnd) {
  const std::string newestDay = DayText(fixture::Day(2024, 3, 9));
  const std::string oldestDay = DayText(static_cast<std::uint16_t>(fixture::Day(2024, 3, 9) - 200));
  constexpr int kLines = kAlternations + 62;  // and the sound run's days
  int lines = 0, lastSelected = -1, lastShown = -1, middleTop = -1;
  QStringList top, bottom, oldestTracks, newestTracks, middleTracks;
  auto watch = WhenModal<ChartBrowserDialog>([&](ChartBrowserDialog* window) {
    QListView* days = window->dateList();
    auto text = [days](int row) { return days->model()->index(row, 0).data().toString(); };
    lines = days->model()->rowCount();
    for (int row = FirstVisibleRow(days); row <= LastVisibleRow(days); ++row) top << text(row);
    Press(window, Qt::Key_Down);  // the first line
    Press(window, Qt::Key_End);
    lastSelected = days->currentIndex().row();
    lastShown = LastVisibleRow(days);
    bottom << text(lastShown - 1) << text(lastShown);
    oldestTracks = Rows(window->trackList()).mid(0, 2);
    // The scroll bar to the middle, a click on the top row it shows: a line of the newest day.
    days->verticalScrollBar()->setValue(kAlternations / 2);
    middleTop = FirstVisibleRow(days);
    PressRow(days, middleTop);
    middleTracks = Rows(window->trackList()).mid(0, 2);
    Press(window, Qt::Key_Home);
    newestTracks = Rows(window->trackList()).mid(0, 2);
    Press(window, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.ran(); }));
  ASSERT_TRUE(WaitForNameField());

  EXPECT_EQ(lines, kLines);
  // The first screen: thirty lines, the newest day and the oldest by turns.
  ASSERT_EQ(top.size(), 30);
  for (int row = 0; row < 30; ++row)
    EXPECT_EQ(top[row].toStdString(), row % 2 == 0 ? newestDay : oldestDay) << row;
  EXPECT_EQ(lastSelected, kLines - 1);
  EXPECT_EQ(lastShown, kLines - 1);
  // The sound run ends with ROCK AA's day, the oldest, and the day after it.
  EXPECT_EQ(bottom[1].toStdString(), oldestDay);
  EXPECT_EQ(bottom[0].toStdString(),
            DayText(static_cast<std::uint16_t>(fixture::Day(2024, 3, 9) - 199)));
  // A line of the added run holds the track of its one record: ROCK AA's Aqu on the oldest
  // day, ALPHA's track 5 (the last race of the newest day) on the newest.
  const QStringList aquOnly{QString::fromStdString(TrackName(2)), QString(16, '-')};
  const QStringList fiveOnly{QString::fromStdString(TrackName(5)), QString(16, '-')};
  EXPECT_EQ(oldestTracks, aquOnly);
  EXPECT_EQ(middleTop, kAlternations / 2);
  EXPECT_EQ(middleTracks, fiveOnly);
  EXPECT_EQ(newestTracks, fiveOnly);
}

}  // namespace
}  // namespace hoofline::side_test
