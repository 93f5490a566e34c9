#pragma once

#include "viewer/qt/side_windows.h"

class QListWidget;

namespace hoofline {

class ChartBrowser;
struct StartupGlobals;

// TChartBrowser: the days of the chart index (DateListBox), the tracks raced on the chosen day
// (TrackListBox) and an empty race column (RaceListBox). The day list is built when the window
// is created; choosing a day, by mouse or keys, shows its tracks. It hands nothing back and
// is closed with its close box.
class ChartBrowserDialog : public ModalSideWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 1088;
  static constexpr int kHeight = 640;
  static constexpr int kRowHeight = 19;

  ChartBrowserDialog(ChartBrowser& browser, const StartupGlobals& globals, QWidget* mainWindow);

  QListWidget* dateList() const { return dateList_; }
  QListWidget* trackList() const { return trackList_; }
  QListWidget* raceList() const { return raceList_; }

 protected:
  void Prepare() override;
  QWidget* KeyboardFocus() const override;
  int ModalResult(int dialogResult) const override;
  void showEvent(QShowEvent* event) override;
  // Esc and Enter do not close the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DateListBoxClick(int line);
  void ShowTracks();

  ChartBrowser& browser_;
  const StartupGlobals& globals_;
  QListWidget* dateList_;
  QListWidget* trackList_;
  QListWidget* raceList_;
};

}  // namespace hoofline
