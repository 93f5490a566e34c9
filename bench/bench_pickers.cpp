// The pickers, the chart browser's lists and the name listings at the sizes of the benchmark
// database (see bench_data.h): each a single key or opening as the user drives it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_data.h"
#include "viewer/database/horses.h"
#include "viewer/database/people.h"
#include "viewer/windows/chart_browser.h"
#include "viewer/windows/horse_picker.h"
#include "viewer/windows/name_matches.h"
#include "viewer/windows/person_picker.h"
#include "viewer/windows/window_keys.h"

namespace hoofline::bench {
namespace {

// The horse picker opened in the middle of HORSE.IDX, as after a failed search.
void BM_HorsePickerOpen(benchmark::State& state) {
  LoadedDatabase loaded;
  const auto middle = static_cast<std::int32_t>(loaded.db.horses.MainCount() / 2);
  HorsePicker picker;
  for (auto _ : state) {
    picker.Open(middle, loaded.db.horses);
    benchmark::DoNotOptimize(picker.SelectedText().data());
  }
}
BENCHMARK(BM_HorsePickerOpen)->Unit(benchmark::kMicrosecond);

// End on the bottom row scrolls every step the bound allows, Home on the top row all the way
// back: the two longest keys, in turns.
void BM_HorsePickerEndHome(benchmark::State& state) {
  LoadedDatabase loaded;
  HorsePicker picker;
  picker.Open(static_cast<std::int32_t>(loaded.db.horses.MainCount() / 2), loaded.db.horses);
  for (auto _ : state) {
    picker.Select(HorsePicker::kRows - 1);
    picker.KeyDown(kKeyEnd);
    picker.Select(0);
    picker.KeyDown(kKeyHome);
    benchmark::DoNotOptimize(picker.SelectedText().data());
  }
}
BENCHMARK(BM_HorsePickerEndHome)->Unit(benchmark::kMicrosecond);

// The 16 characters the trainer picker takes typed one by one, the last trainer of
// trainer.IDX's main run, each character a search and a filling of the slots.
void BM_TrainerPickerTyping(benchmark::State& state) {
  LoadedDatabase loaded;
  PersonRecord last;
  loaded.db.trainers.Read(loaded.db.trainers.MainCount(), last);
  const std::string typed = last.Name.substr(0, PersonPicker::kMaxTyped);
  PersonPicker picker(PersonPicker::Kind::Trainer);
  for (auto _ : state) {
    picker.Open(1, loaded.db.trainers);
    for (const char c : typed) picker.KeyPress(static_cast<unsigned char>(c));
    benchmark::DoNotOptimize(picker.SelectedText().data());
  }
  state.counters["keys"] = static_cast<double>(typed.size());
}
BENCHMARK(BM_TrainerPickerTyping)->Unit(benchmark::kMicrosecond);

// The chart browser's day list made and the texts of the 30 lines its window first shows;
// then a day chosen and the races of its first track.
void BM_ChartBrowserDays(benchmark::State& state) {
  LoadedDatabase loaded;
  for (auto _ : state) {
    ChartBrowser browser;
    browser.FormCreate(loaded.globals);
    for (int line = 0; line < 30; ++line) benchmark::DoNotOptimize(browser.DayLine(line));
  }
  state.counters["days"] = static_cast<double>(loaded.globals.ChartDayCount);
}
BENCHMARK(BM_ChartBrowserDays)->Unit(benchmark::kMicrosecond);

void BM_ChartBrowserDayAndTrack(benchmark::State& state) {
  LoadedDatabase loaded;
  ChartBrowser browser;
  browser.FormCreate(loaded.globals);
  int line = 0;
  for (auto _ : state) {
    browser.DateListBoxClick(loaded.globals, line++ % 30);
    browser.TrackListBoxClick(loaded.db, loaded.globals, 0);
    benchmark::DoNotOptimize(browser.RaceRows().data());
  }
}
BENCHMARK(BM_ChartBrowserDayAndTrack)->Unit(benchmark::kMicrosecond);

// One listing of every name (`list` of the database), timed; the names it holds counted.
template <typename List>
void EveryName(benchmark::State& state, List list) {
  LoadedDatabase loaded;
  std::size_t count = 0;
  for (auto _ : state) count = list(loaded.db).size();
  state.counters["names"] = static_cast<double>(count);
}

// Every horse of HORSE.IDX (the empty prefix), as `hoofline horses` lists them before the
// starts are counted; and every trainer.
void BM_HorsesWithPrefixAll(benchmark::State& state) {
  EveryName(state, [](const Database& db) { return HorsesWithPrefix(db.horses, ""); });
}
BENCHMARK(BM_HorsesWithPrefixAll)->Unit(benchmark::kMillisecond);

void BM_TrainersWithPrefixAll(benchmark::State& state) {
  EveryName(state, [](const Database& db) { return PeopleWithPrefix(db.trainers, ""); });
}
BENCHMARK(BM_TrainersWithPrefixAll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hoofline::bench
