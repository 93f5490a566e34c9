#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/qt/side_windows.h"

class QListView;

namespace hoofline {

class ChartBrowser;
struct Database;
struct StartupGlobals;

// TChartBrowser: the days of the chart index (DateListBox), the tracks raced on the chosen day
// (TrackListBox) and the races of the chosen track (RaceListBox), each under its caption. The
// day list is built when the window is first shown; choosing a day, by mouse or keys, shows its
// tracks, choosing a track its races. Enter or a double-click on a race closes the window with
// that race chosen (the viewer then shows its chart); Esc and the close box close it with
// nothing chosen. Tab moves between the three lists. Each list draws only the rows in view, their
// texts asked of the core (the day list) or of the rows the window last showed.
class ChartBrowserDialog : public ModalSideWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 1088;
  static constexpr int kHeight = 640;
  static constexpr int kRowHeight = 19;
  static constexpr int kVisibleRows = 30;

  ChartBrowserDialog(ChartBrowser& browser, Database& db, const StartupGlobals& globals,
                     QWidget* mainWindow);

  QListView* dateList() const { return dateList_; }
  QListView* trackList() const { return trackList_; }
  QListView* raceList() const { return raceList_; }

 protected:
  void Prepare() override;
  QWidget* KeyboardFocus() const override;
  void showEvent(QShowEvent* event) override;
  // Esc closes the window; Enter closes it only through the race list.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DateListBoxClick(int line);
  void TrackListBoxClick(int row);
  void RaceListBoxChoose(int line);
  void ShowTracks();
  void ShowRaces();

  ChartBrowser& browser_;
  Database& db_;
  const StartupGlobals& globals_;
  // The track and race rows as the lists last showed them.
  std::vector<std::string> trackRowsShown_;
  std::vector<std::string> raceRowsShown_;
  std::uint64_t dayListShown_ = 0;  // the building of the day list the list shows
  QListView* dateList_;
  QListView* trackList_;
  QListView* raceList_;
};

}  // namespace hoofline
