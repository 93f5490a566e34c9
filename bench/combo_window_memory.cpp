// The combination window's private memory over a generated list of 65,535 lines (the most a
// person's horse list holds): a main window as the empty Qt Widgets program shows it, then the
// list built and loaded, the real window (ComboListDialog over ComboList) opened modally as the
// viewer opens it, painted, sorted once from the Sort box and painted again. Prints the
// process's Private_Dirty at each step; hoofline_empty_widgets --memory prints the yardstick.
#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "bench/first_screen/private_memory.h"
#include "bench/long_combo_list.h"
#include "viewer/qt/combo_line_view.h"
#include "viewer/qt/combo_list_dialog.h"
#include "viewer/windows/combo_list.h"

namespace {

constexpr int kLines = 65535;

// Counts the paints of one widget.
class PaintCount : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void Print(const char* step) {
  std::printf("%-44s %8ld kB\n", step, hoofline::bench::PrivateDirtyKb());
  std::fflush(stdout);
}

// Lets the event loop run until `widget` has been painted once more.
bool WaitForPaint(PaintCount& count) {
  const int before = count.paints;
  return QTest::qWaitFor([&] { return count.paints > before; }, 5000);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  PaintCount mainPaints;
  QWidget main;
  main.setObjectName("Empty");
  main.resize(970, 557);
  main.installEventFilter(&mainPaints);
  main.show();
  if (!WaitForPaint(mainPaints)) return 1;
  Print("main window painted");

  hoofline::ComboList combos;
  hoofline::Combinations built = hoofline::bench::LongComboList(kLines);
  Print("65,535 lines built");
  combos.Load(hoofline::CombinationCaptions(hoofline::ComboKind::Trainer, "BENCH"),
              std::move(built), 0);
  Print("loaded into the window's logic");

  auto* window = new hoofline::ComboListDialog(combos, &main, nullptr);
  PaintCount listPaints;
  window->list()->viewport()->installEventFilter(&listPaints);
  Print("window made");

  int status = 0;
  QTimer::singleShot(0, [&] {
    if (!WaitForPaint(listPaints)) status = 1;
    Print("window open, painted");
    window->radioItem(hoofline::ComboList::kSortHorse)->click();
    if (!WaitForPaint(listPaints)) status = 1;
    Print("sorted by horse, painted");
    window->done(0);
  });
  window->ShowModalOver(main);
  if (combos.Count() != kLines) status = 1;
  return status;
}
