// The condition-book window over a folder of many books and the chart browser over a long day
// list, offscreen: an opening and one arrow key, each drawn; and the hard copy of a full screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "viewer/database/database_load.h"
#include "viewer/qt/book_directory_dialog.h"
#include "viewer/qt/chart_browser_dialog.h"
#include "viewer/qt/qt_hard_copy_printer.h"
#include "viewer/qt/row_list.h"
#include "viewer/reports/screen_lines.h"
#include "viewer/shell/hard_copy.h"
#include "viewer/windows/book_directory.h"
#include "viewer/windows/chart_browser.h"

namespace hoofline::bench {
namespace {

void SendKey(QWidget* to, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(to, &press);
  QCoreApplication::processEvents();
}

// A main window, shown, for a side window to open over.
class ShownMainWindow : public QWidget {
 public:
  ShownMainWindow(int width, int height) {
    resize(width, height);
    show();
  }
};

// A folder of `count` empty books named as a season's condition books might be.
std::string BookFolder(int count) {
  std::string folder =
      (std::filesystem::temp_directory_path() / ("hoofline-bench-books-" + std::to_string(count)))
          .string();
  if (std::filesystem::exists(folder)) return folder;
  std::filesystem::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "Condition Book %05d Meeting.pdf", (i * 7919) % count);
    std::ofstream(folder + "/" + name);
  }
  return folder;
}

// The book window as the viewer opens it, its keys going to the logic object.
class BookWindow : public BookDirectoryDialog {
 public:
  BookWindow(BookDirectory& books, QWidget* main) : BookDirectoryDialog(books, main) {
    list()->onKey = [&books](int key, int character) {
      books.KeyDown(key);
      return books.KeyPress(character);
    };
  }
  void Open() {
    Prepare();
    show();
    QCoreApplication::processEvents();
  }
};

void BM_BookWindowOpening(benchmark::State& state) {
  const std::string folder = BookFolder(static_cast<int>(state.range(0)));
  ShownMainWindow main(1000, 800);
  for (auto _ : state) {
    BookDirectory books;
    BookWindow window(books, &main);
    books.FormShow(folder);
    window.Open();
    state.PauseTiming();
    window.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BookWindowOpening)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_BookWindowArrowKey(benchmark::State& state) {
  const std::string folder = BookFolder(static_cast<int>(state.range(0)));
  ShownMainWindow main(1000, 800);
  BookDirectory books;
  BookWindow window(books, &main);
  books.FormShow(folder);
  window.Open();
  books.Select(static_cast<int>(state.range(0)) / 2);
  int step = 0;
  for (auto _ : state) SendKey(window.list(), ++step % 2 ? Qt::Key_Down : Qt::Key_Up);
}
BENCHMARK(BM_BookWindowArrowKey)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Start-up tables of `days` day stretches, each with a few tracks.
StartupGlobals LongDayList(int days) {
  StartupGlobals globals;
  globals.ChartDays.assign(static_cast<std::size_t>(days) + 1, 0);
  globals.TrackPresence.assign(static_cast<std::size_t>(days) + 1, {});
  for (int i = 1; i <= days; ++i) {
    globals.ChartDays[i] = static_cast<DayNumber>(40000 - i);
    for (int t = 0; t < 6; ++t) globals.TrackPresence[i][(i * 5 + t * 17) % 128] = 1;
  }
  globals.ChartDayCount = static_cast<std::uint32_t>(days);
  return globals;
}

class BrowserWindow : public ChartBrowserDialog {
 public:
  using ChartBrowserDialog::ChartBrowserDialog;
  void Open() {
    Prepare();
    show();
    QCoreApplication::processEvents();
  }
};

// What the chart browser opens over: a day list of `days` days, an empty database and the
// shown main window.
struct BrowserSetting {
  explicit BrowserSetting(int days) : globals(LongDayList(days)) {}
  const StartupGlobals globals;
  Database db;
  ShownMainWindow main{1200, 800};
};

// The chart browser open, its day list focused on `line`.
struct OpenBrowser {
  OpenBrowser(BrowserSetting& setting, int line)
      : window(browser, setting.db, setting.globals, &setting.main) {
    window.Open();
    window.dateList()->setFocus();
    window.dateList()->setCurrentIndex(window.dateList()->model()->index(line, 0));
  }
  ChartBrowser browser;
  BrowserWindow window;
};

// The day lines of the 1.5-million-race database, as many as the longest list Barn.IDX can hold,
// and those of a damaged CHART.MAP whose every record opens a day line.
void DayLineCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1786)->Arg(65535)->Arg(1500000);
}

void BM_ChartBrowserOpening(benchmark::State& state) {
  BrowserSetting setting(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ChartBrowser browser;
    BrowserWindow window(browser, setting.db, setting.globals, &setting.main);
    window.Open();
    state.PauseTiming();
    window.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChartBrowserOpening)->Apply(DayLineCounts)->Unit(benchmark::kMillisecond);

void BM_ChartBrowserDayKey(benchmark::State& state) {
  BrowserSetting setting(static_cast<int>(state.range(0)));
  OpenBrowser open(setting, static_cast<int>(state.range(0)) / 2);
  int step = 0;
  for (auto _ : state) SendKey(open.window.dateList(), ++step % 2 ? Qt::Key_Down : Qt::Key_Up);
}
BENCHMARK(BM_ChartBrowserDayKey)->Apply(DayLineCounts)->Unit(benchmark::kMicrosecond);

// A letter typed on the day list that no line begins with: the list's search for a line that
// begins with it reads every line once.
void BM_ChartBrowserDayLetter(benchmark::State& state) {
  BrowserSetting setting(static_cast<int>(state.range(0)));
  OpenBrowser open(setting, 0);
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(open.window.dateList(), &press);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ChartBrowserDayLetter)->Apply(DayLineCounts)->Unit(benchmark::kMillisecond);

// The hard copy of a screen whose 60 printed rows are all full (127 characters), written as a
// PDF file, as when no printer is installed.
void BM_HardCopyFullScreen(benchmark::State& state) {
  ScreenLines screen;
  for (int row = 1; row <= 60; ++row) {
    std::string text;
    for (std::size_t c = 0; c < ScreenLines::kRowCapacity; ++c) {
      text.push_back(static_cast<char>('A' + (row * 7 + static_cast<int>(c)) % 26));
    }
    screen.SetRow(row, text);
  }
  const QString folder = QString::fromStdString(
      (std::filesystem::temp_directory_path() / "hoofline-bench-prints").string());
  for (auto _ : state) {
    QPrinter printer;
    QtHardCopyPrinter pdf(printer, folder);
    benchmark::DoNotOptimize(HardCopy(screen, "FULL SCREEN", pdf));
  }
}
BENCHMARK(BM_HardCopyFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoofline::bench
