// The fast exchange sort against the plain procedure, run literally on random lists with many
// equal keys: the same permutation (equal keys included) and the same selection.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "viewer/reports/combinations.h"
#include "viewer/windows/combo_list.h"
#include "viewer/windows/combo_sort.h"

namespace hoofline {
namespace {

// The procedure as written: for i = 1..N-1, for j = i+1..N, exchange slots i and j when out of
// order, then sel := i-1 when slot i holds the marked horse, then j-1 when slot j does.
void PlainSort(ComboTables& tables, std::vector<std::string> keys, bool descending,
               std::int32_t mark, int& sel) {
  const int n = tables.Count();
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const int order = keys[i].compare(keys[j]);
      if (!(descending ? order < 0 : order > 0)) continue;
      tables.Exchange(i, j);
      std::swap(keys[i], keys[j]);
      if (tables.ComboHorse[i] == mark) sel = i - 1;
      if (tables.ComboHorse[j] == mark) sel = j - 1;
    }
  }
}

std::string Padded(const std::string& text, std::size_t width) {
  return (text + std::string(width, ' ')).substr(0, width);
}

// `repeats`: horse numbers repeat, so the marked horse is often listed more than once.
Combinations RandomList(std::mt19937& random, int n, bool repeats) {
  const char* names[] = {"ALPHA", "BRAVO", "BRAVO B", "CHARLIE", "ZULU"};
  const char* partners[] = {"ortiz irad", "rosario joel", "ortiz i", "\x7f\x7f\x7f"};
  const char* tracks[] = {"Aqu", "Bel", "Sar"};
  std::uniform_int_distribution<int> pick(0, 1 << 20);
  Combinations built;
  for (int i = 0; i < n; ++i) {
    std::string line(60, ' ');
    line.replace(0, 4, " 3+ ");
    line.replace(4, 20, Padded(names[pick(random) % 5], 20));
    line.replace(26, 16, Padded(partners[pick(random) % 4], 16));
    line.replace(44, 8, "01Jan24-");
    line.replace(54, 3, tracks[pick(random) % 3]);
    const auto day = static_cast<DayNumber>(18000 + pick(random) % 4 * 300);
    const auto horse = static_cast<std::int32_t>(repeats ? 1 + pick(random) % (n / 2 + 2) : i + 1);
    built.tables.Add(line, MakeRaceKey(day, 0x0421), 0, horse);
  }
  built.preselected = n == 0 ? -1 : pick(random) % n;
  return built;
}

TEST(ComboSortProperty, RanksAndScanGiveThePlainProceduresResult) {
  std::mt19937 random(20241221);
  std::vector<int> sizes = {0, 1, 2, 3, 5, 31, 32, 33, 64, 100, 257, 1000, 5000};
  std::uniform_int_distribution<int> size(0, 600);
  for (int extra = 0; extra < 20; ++extra) sizes.push_back(size(random));
  for (std::size_t round = 0; round < 2 * sizes.size(); ++round) {
    const int n = sizes[round / 2];
    const Combinations built = RandomList(random, n, round % 2 == 1);
    for (int key = ComboList::kSortHorse; key <= ComboList::kSortDate; ++key) {
      SCOPED_TRACE("n " + std::to_string(n) + ", sort " + std::to_string(key) +
                   (round % 2 ? ", repeated numbers" : ""));
      // Marked: a listed horse (often listed more than once), or none.
      const std::int32_t mark = n > 0 && n % 7 != 3 ? built.tables.ComboHorse[1 + n / 3] : -5;
      ComboList fast;
      fast.Load(CombinationCaptions(ComboKind::Trainer, "X"), built, mark);
      ComboTables plain = built.tables;
      std::vector<std::string> keys(n + 1);
      for (int k = 1; k <= n; ++k)
        keys[k] = fast.SortKeyOf(static_cast<ComboList::SortKey>(key), k);
      int sel = fast.Selected();
      PlainSort(plain, keys, key == ComboList::kSortDate, mark, sel);

      fast.SortComboList(static_cast<ComboList::SortKey>(key));
      ASSERT_EQ(fast.Tables().ComboText, plain.ComboText);
      ASSERT_EQ(fast.Tables().ComboHorse, plain.ComboHorse);
      ASSERT_EQ(fast.Tables().ComboRace, plain.ComboRace);
      ASSERT_EQ(fast.Selected(), sel);
    }
  }
}

// More distinct keys than 16-bit ranks hold: the wide path gives the same exchanges.
TEST(ComboSortProperty, WideRanksTakeThePlainScan) {
  std::mt19937 random(7);
  std::vector<std::uint32_t> ranks(300);
  for (auto& r : ranks) r = random() % 4 * 70000;  // ranks up to 210000, many equal
  std::vector<bool> marked(300);
  marked[17] = marked[150] = true;
  int wideSel = 4;
  const std::vector<int> wide = ExchangeSortOrder(ranks, marked, wideSel);
  std::vector<std::uint32_t> narrow = ranks;
  for (auto& r : narrow) r /= 70000;
  int narrowSel = 4;
  EXPECT_EQ(ExchangeSortOrder(narrow, marked, narrowSel), wide);
  EXPECT_EQ(narrowSel, wideSel);
}

}  // namespace
}  // namespace hoofline
