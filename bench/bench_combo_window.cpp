// The combination window itself over a generated list of 65,535 lines, offscreen: an opening
// (the preselected line revealed), a sort chosen in RadioSort, and one arrow key, each drawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include "bench/long_combo_list.h"
#include "viewer/qt/combo_line_view.h"
#include "viewer/qt/combo_list_dialog.h"
#include "viewer/reports/combinations.h"
#include "viewer/windows/combo_list.h"

namespace hoofline::bench {
namespace {

// The window opened as the viewer opens it, without the modal loop.
class OpenedWindow : public ComboListDialog {
 public:
  OpenedWindow(ComboList& combos, QWidget* main) : ComboListDialog(combos, main, nullptr) {}
  void Open() {
    Prepare();
    show();
    // show() leaves painting to the event loop, so the pending events are run here and their cost
    // falls inside the time of whoever calls Open().
    QCoreApplication::processEvents();
  }
  void Key(int key) {
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(list(), &press);
  }
};

struct Window {
  QWidget main;
  ComboList combos;
  Combinations built = LongComboList(65535);
  // Declared last because it is given combos and main: it is built after both and destroyed before
  // them.
  OpenedWindow window{combos, &main};
  Window() {
    main.resize(1000, 800);
    main.show();
  }
};

void BM_ComboWindowOpening(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    w.combos.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), w.built, 0);
    w.window.Open();
    state.PauseTiming();
    // show() does nothing on a window already visible, so it is hidden, untimed, before the next
    // opening.
    w.window.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ComboWindowOpening)->Unit(benchmark::kMillisecond);

void BM_ComboWindowSort(benchmark::State& state) {
  Window w;
  w.combos.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), w.built, 0);
  w.window.Open();
  int item = 0;
  for (auto _ : state) {
    // Items 0, 1, 2, 3, 0 and so on: no click repeats the button before it, which would already be
    // checked.
    w.window.radioItem(item++ % 4)->click();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ComboWindowSort)->Unit(benchmark::kMillisecond);

void BM_ComboWindowArrowKey(benchmark::State& state) {
  Window w;
  w.combos.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), w.built, 0);
  w.window.Open();
  w.combos.Select(30000);
  int step = 0;
  for (auto _ : state) {
    w.window.Key(++step % 2 ? Qt::Key_Down : Qt::Key_Up);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ComboWindowArrowKey)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hoofline::bench

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform plugin when constructed; a value already
  // set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
