// The combination window's core: the four sorts of a generated list of 65,535 lines (the
// longest a person's horse list can be), the opening's reveal keys and an arrow key on it, and
// the opening, filters and statistics for the busiest trainer of the benchmark database.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench_data.h"
#include "viewer/database/horses.h"
#include "viewer/database/tracks.h"
#include "viewer/database/utilities.h"
#include "viewer/reports/combinations.h"
#include "viewer/windows/combo_list.h"
#include "viewer/windows/combo_sort.h"
#include "viewer/windows/window_keys.h"

namespace hoofline::bench {
namespace {

constexpr int kLongestList = 65535;

// Lines as the list builds them: random names, a few hundred partners, thirty tracks and
// three thousand days, so every sort meets many equal keys.
const Combinations& GeneratedList(int n) {
  static Combinations built = [n] {
    std::mt19937 random(11);
    auto letters = [&](int count) {
      std::string text;
      for (int i = 0; i < count; ++i) text += static_cast<char>('A' + random() % 26);
      return text;
    };
    std::vector<std::string> partners;
    partners.reserve(300);
    for (int i = 0; i < 300; ++i) partners.push_back(LowerText(letters(6) + " " + letters(5)));
    Combinations c;
    for (int i = 0; i < n; ++i) {
      std::string line(kComboLineWidth, ' ');
      line.replace(0, 4, " 4+ ");
      line.replace(4, 20, PadText(20, letters(5 + random() % 12)));
      line.replace(26, 16, PadText(16, partners[random() % partners.size()]));
      line.replace(44, 8, "01Jan24-");
      line.replace(54, 3, TrackCode(1 + random() % 30));
      const auto day = static_cast<DayNumber>(15000 + random() % 3000);
      c.tables.Add(line, MakeRaceKey(day, 0x0421), 0, static_cast<std::int32_t>(i + 1));
    }
    c.preselected = kPreselectionLimit;
    return c;
  }();
  return built;
}

// Loads `built` afresh (untimed) and times one sort by `key`, each iteration.
void TimeSorts(benchmark::State& state, const Combinations& built, ComboList::SortKey key) {
  ComboList list;
  for (auto _ : state) {
    state.PauseTiming();
    list.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), built, 40000);
    state.ResumeTiming();
    list.SortComboList(key);
    benchmark::DoNotOptimize(list.Selected());
  }
}

void BM_ComboSort(benchmark::State& state) {
  const Combinations& built = GeneratedList(static_cast<int>(state.range(0)));
  const auto key = static_cast<ComboList::SortKey>(state.range(1));
  TimeSorts(state, built, key);
}
BENCHMARK(BM_ComboSort)
    ->ArgNames({"", "key"})
    ->Args({kLongestList, ComboList::kSortHorse})
    ->Args({kLongestList, ComboList::kSortHuman})
    ->Args({kLongestList, ComboList::kSortTrack})
    ->Args({kLongestList, ComboList::kSortDate})
    ->Unit(benchmark::kMillisecond);

// The generated list with the marked horse (number 40,000) listed on `copies` lines spread
// evenly over it, as a damaged or hostile Barn.IDX or Jock.IDX can list a horse.
Combinations ListHoldingTheMarkTimes(int copies) {
  Combinations c = GeneratedList(kLongestList);
  const int n = c.tables.Count();
  c.tables.ComboHorse[40000] = n + 1;
  for (int k = 0; k < copies; ++k) {
    c.tables.ComboHorse[1 + (static_cast<std::int64_t>(k) * n / copies + n / 3) % n] = 40000;
  }
  return c;
}

// Each sort of the longest list holding the marked horse twice, 64 times and on every line.
void BM_ComboSortMarkRepeated(benchmark::State& state) {
  const Combinations built = ListHoldingTheMarkTimes(static_cast<int>(state.range(1)));
  const auto key = static_cast<ComboList::SortKey>(state.range(0));
  TimeSorts(state, built, key);
}
BENCHMARK(BM_ComboSortMarkRepeated)
    ->ArgNames({"key", "copies"})
    ->ArgsProduct({{ComboList::kSortHorse, ComboList::kSortHuman, ComboList::kSortTrack,
                    ComboList::kSortDate},
                   {2, 64, kLongestList}})
    ->Unit(benchmark::kMillisecond);

// The core's share alone (ExchangeSortOrder on the ranks of the horse sort) for a list holding
// the marked horse twice, and the plain procedure of built keys on a shorter list: what the
// sort costs without the queues.
void BM_ComboSortExchanges(benchmark::State& state) {
  const Combinations& built = GeneratedList(kLongestList);
  const int n = static_cast<int>(state.range(0));
  ComboList list;
  list.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), built, 0);
  std::vector<std::string> keys(n);
  for (int k = 0; k < n; ++k) keys[k] = list.SortKeyOf(ComboList::kSortHorse, k + 1);
  const std::vector<std::uint32_t> ranks = KeyRanks(keys, false);
  std::vector<bool> twice(n);
  twice[n / 3] = twice[n / 2] = true;
  for (auto _ : state) {
    int selected = 0;
    benchmark::DoNotOptimize(ExchangeSortOrder(ranks, twice, selected));
  }
}
BENCHMARK(BM_ComboSortExchanges)->Arg(8192)->Arg(kLongestList)->Unit(benchmark::kMillisecond);

void BM_ComboSortPlain(benchmark::State& state) {
  const Combinations& built = GeneratedList(kLongestList);
  const int n = static_cast<int>(state.range(0));
  ComboList list;
  list.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), built, 0);
  for (auto _ : state) {
    ComboTables tables = list.Tables();
    std::vector<std::string> keys(n + 1);
    for (int k = 1; k <= n; ++k) keys[k] = list.SortKeyOf(ComboList::kSortHorse, k);
    for (int i = 1; i <= n - 1; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if (keys[i].compare(keys[j]) <= 0) continue;
        tables.Exchange(i, j);
        std::swap(keys[i], keys[j]);
      }
    }
    benchmark::DoNotOptimize(tables.ComboText.data());
  }
}
BENCHMARK(BM_ComboSortPlain)->Arg(8192)->Unit(benchmark::kMillisecond);

// The core's share of an opening: the tables loaded and the 30 posted reveal keys.
void BM_ComboOpening(benchmark::State& state) {
  const Combinations& built = GeneratedList(kLongestList);
  ComboList list;
  for (auto _ : state) {
    list.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), built, 0);
    for (int i = 0; i < 15; ++i) list.KeyDown(kKeyDown);
    for (int i = 0; i < 15; ++i) list.KeyDown(kKeyUp);
    benchmark::DoNotOptimize(list.Selected());
  }
}
BENCHMARK(BM_ComboOpening)->Unit(benchmark::kMillisecond);

void BM_ComboArrowKey(benchmark::State& state) {
  ComboList list;
  list.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), GeneratedList(kLongestList), 0);
  list.Select(30000);
  int step = 0;
  for (auto _ : state) {
    list.KeyDown(++step % 2 ? kKeyDown : kKeyUp);
    benchmark::DoNotOptimize(list.PartnerText());
  }
}
BENCHMARK(BM_ComboArrowKey);

// The trainer with the longest horse list in the benchmark database.
std::uint16_t BusiestTrainer(LoadedDatabase& loaded) {
  PersonStore& trainers = loaded.db.trainers;
  std::uint16_t busiest = 0;
  std::size_t most = 0;
  const std::uint32_t total = std::uint32_t{trainers.MainCount()} + trainers.AddedCount();
  for (std::uint32_t n = 1; n <= total; ++n) {
    PersonRecord person;
    trainers.Read(n, person);
    const std::uint16_t number = TrainerNumberOf(person.Number);
    const std::size_t count = trainers.HorseCount(number);
    if (count > most) {
      most = count;
      busiest = number;
    }
  }
  return busiest;
}

struct BusiestList {
  LoadedDatabase loaded;
  std::uint16_t trainer = BusiestTrainer(loaded);
  Combinations Open() {
    Combinations built =
        BuildCombinations(loaded.db, ComboKind::Trainer, trainer, 0, loaded.globals.CurrentYear);
    WalkComboCareers(loaded.db, built, loaded.globals.FirstChartDay);
    return built;
  }
};

// An opening's reading: every line built and every career walked once.
void BM_ComboBusiestOpening(benchmark::State& state) {
  BusiestList busiest;
  for (auto _ : state) benchmark::DoNotOptimize(busiest.Open().careers.size());
  state.counters["horses"] = static_cast<double>(busiest.Open().tables.Count());
}
BENCHMARK(BM_ComboBusiestOpening)->Unit(benchmark::kMillisecond);

// Boxes of four groups ticked one after the other and RESET, the statistics read at the end.
void TickFourGroupsAndReset(ComboList& list) {
  list.Tick(kColtsBox, true);
  list.Tick(kDirtBox, true);
  list.Tick(kShortBox, true);
  list.Tick(kWin0Box, true);
  list.Reset();
  benchmark::DoNotOptimize(list.StatisticsText());
}

// Ticking boxes of four groups one after the other and RESET, each with its statistics, on
// the careers read at the opening.
void BM_ComboBusiestFilters(benchmark::State& state) {
  BusiestList busiest;
  const Combinations built = busiest.Open();
  ComboList list;
  list.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), built, 0);
  for (auto _ : state) {
    TickFourGroupsAndReset(list);
  }
  state.counters["horses"] = static_cast<double>(built.tables.Count());
  state.counters["starts"] = static_cast<double>(built.careers.size());
}
BENCHMARK(BM_ComboBusiestFilters)->Unit(benchmark::kMillisecond);

// A list of 2,000 of the database's horses with starts (more than any one person of the
// generated sample has): every career walked, then the filters and statistics as above.
struct LongRealList {
  LoadedDatabase loaded;
  Combinations built;
  LongRealList() {
    built.kind = ComboKind::Trainer;
    Horses& horses = loaded.db.horses;
    const std::int64_t total = std::int64_t{horses.MainCount()} + horses.AddedCount();
    for (std::int64_t n = 1; n <= total && built.tables.Count() < 2000; n += 97) {
      const HorseRecord horse = horses.HorseRead(n);
      if (horse.LastRace() == kNoRace) continue;
      if (built.person == 0) built.person = horse.TrainerNumber();
      built.tables.Add(ComboLine(horse, std::string(48, ' '), loaded.globals.CurrentYear),
                       horse.LastRace(), ComboHumanNumber(horse.Jockey()),
                       ComboHorseNumber(horse.Horse()));
    }
  }
};

void BM_ComboCareers2000(benchmark::State& state) {
  LongRealList list;
  for (auto _ : state) {
    WalkComboCareers(list.loaded.db, list.built, list.loaded.globals.FirstChartDay);
    benchmark::DoNotOptimize(list.built.careers.size());
  }
  state.counters["starts"] = static_cast<double>(list.built.careers.size());
}
BENCHMARK(BM_ComboCareers2000)->Unit(benchmark::kMillisecond);

void BM_ComboFilters2000(benchmark::State& state) {
  LongRealList list;
  WalkComboCareers(list.loaded.db, list.built, list.loaded.globals.FirstChartDay);
  ComboList combos;
  combos.Load(CombinationCaptions(ComboKind::Trainer, "BENCH"), list.built, 0);
  for (auto _ : state) {
    TickFourGroupsAndReset(combos);
  }
}
BENCHMARK(BM_ComboFilters2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoofline::bench
