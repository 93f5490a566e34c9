// The fast exchange sort against the plain procedure, run literally on random lists with many
// equal keys: the same permutation (equal keys included) and the same selection, with the
// marked horse listed once, more than once or on every line.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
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

// How the marked horse is listed: the slots it is on (1-based, at least two), and whether its
// other lines repeat the first one's (a horse listed twice has the same line twice), differ
// from it in every sort's key, or are as drawn.
enum class CopyLines { kSame, kDifferent, kAsDrawn };
struct Arrangement {
  const char* name;
  CopyLines lines;
  std::function<std::vector<int>(int n, std::mt19937& random)> slots;
  bool alsoLongest = false;  // also on a list of 5,000 lines (the plain procedure takes time)
};

std::vector<int> TwoApart(int n, std::mt19937& random) {
  const int a = 1 + static_cast<int>(random() % n);
  int b = 1 + static_cast<int>(random() % (n - 1));
  if (b >= a) ++b;
  return {a, b};
}

std::vector<int> Adjacent(int n, std::mt19937& random) {
  const int a = 1 + static_cast<int>(random() % (n - 1));
  return {a, a + 1};
}

const Arrangement kArrangements[] = {
    {"adjacent", CopyLines::kAsDrawn, Adjacent},
    {"adjacent, same key", CopyLines::kSame, Adjacent},
    {"adjacent, different keys", CopyLines::kDifferent, Adjacent},
    {"apart, same key", CopyLines::kSame, TwoApart, true},
    {"apart, different keys", CopyLines::kDifferent, TwoApart},
    {"first and last", CopyLines::kAsDrawn,
     [](int n, std::mt19937&) {
       return std::vector{1, n};
     }},
    {"first and last, same key", CopyLines::kSame,
     [](int n, std::mt19937&) {
       return std::vector{1, n};
     }},
    {"first two, different keys", CopyLines::kDifferent,
     [](int, std::mt19937&) {
       return std::vector{1, 2};
     }},
    {"last two, same key", CopyLines::kSame,
     [](int n, std::mt19937&) {
       return std::vector{n - 1, n};
     }},
    {"five times, same key", CopyLines::kSame,
     [](int n, std::mt19937& random) {
       std::vector<int> slots(n);
       std::iota(slots.begin(), slots.end(), 1);
       std::shuffle(slots.begin(), slots.end(), random);
       slots.resize(std::min(n, 5));
       return slots;
     }},
    {"one line in eight", CopyLines::kAsDrawn,
     [](int n, std::mt19937& random) {
       std::vector<int> slots = TwoApart(n, random);
       for (int k = 1; k <= n; ++k) {
         if (random() % 8 == 0 && k != slots[0] && k != slots[1]) slots.push_back(k);
       }
       return slots;
     },
     true},
    {"every line", CopyLines::kAsDrawn,
     [](int n, std::mt19937&) {
       std::vector<int> slots(n);
       std::iota(slots.begin(), slots.end(), 1);
       return slots;
     },
     true},
};

// A random list with the marked horse (a number no other line has) listed as `arrangement`
// says.
Combinations ListHoldingTheMark(std::mt19937& random, int n, const Arrangement& arrangement,
                                std::int32_t mark) {
  Combinations built = RandomList(random, n, false);
  ComboTables& t = built.tables;
  const std::vector<int> slots = arrangement.slots(n, random);
  const int first = slots[0];
  for (std::size_t c = 0; c < slots.size(); ++c) {
    const int slot = slots[c];
    t.ComboHorse[slot] = mark;
    if (c == 0) continue;
    if (arrangement.lines == CopyLines::kSame) {
      t.ComboText[slot] = t.ComboText[first];
      t.ComboRace[slot] = t.ComboRace[first];
    } else if (arrangement.lines == CopyLines::kDifferent) {
      // Another name than the first line's: every sort's key differs.
      t.ComboText[slot].replace(4, 20, Padded(t.ComboText[first][4] == 'Z' ? "ALPHA" : "ZULU", 20));
    }
  }
  return built;
}

TEST(ComboSortProperty, MarkedHorseListedMoreThanOnce) {
  std::mt19937 random(5081);
  constexpr std::int32_t kMark = 9999999;
  for (const Arrangement& arrangement : kArrangements) {
    std::vector<int> sizes = {2, 3, 4, 5, 8, 31, 33, 100, 257, 1000};
    for (int again = 0; again < 2; ++again) {
      for (int size : {2, 3, 4, 5, 8, 33, 100}) sizes.push_back(size);
    }
    if (arrangement.alsoLongest) sizes.push_back(5000);
    for (const int n : sizes) {
      const Combinations built = ListHoldingTheMark(random, n, arrangement, kMark);
      for (int key = ComboList::kSortHorse; key <= ComboList::kSortDate; ++key) {
        SCOPED_TRACE(std::string(arrangement.name) + ", n " + std::to_string(n) + ", sort " +
                     std::to_string(key));
        ComboList fast;
        fast.Load(CombinationCaptions(ComboKind::Trainer, "X"), built, kMark);
        ComboTables plain = built.tables;
        std::vector<std::string> keys(n + 1);
        for (int k = 1; k <= n; ++k)
          keys[k] = fast.SortKeyOf(static_cast<ComboList::SortKey>(key), k);
        int sel = fast.Selected();
        PlainSort(plain, keys, key == ComboList::kSortDate, kMark, sel);

        fast.SortComboList(static_cast<ComboList::SortKey>(key));
        ASSERT_EQ(fast.Tables().ComboText, plain.ComboText);
        ASSERT_EQ(fast.Tables().ComboHorse, plain.ComboHorse);
        ASSERT_EQ(fast.Tables().ComboRace, plain.ComboRace);
        ASSERT_EQ(fast.Selected(), sel);
      }
    }
  }
}

// The procedure as written, on ranks.
std::vector<int> PlainOnRanks(std::vector<std::uint32_t> r, const std::vector<bool>& marked,
                              int& sel) {
  const int n = static_cast<int>(r.size());
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (r[j] >= r[i]) continue;
      std::swap(r[i], r[j]);
      std::swap(order[i], order[j]);
      if (marked[order[i]]) sel = i;
      if (marked[order[j]]) sel = j;
    }
  }
  return order;
}

// Every list of up to six items over three keys, and of up to five items over as many keys as
// items, with every choice of marked items: the same order and selection as the procedure.
TEST(ComboSortProperty, EveryShortListWithEveryChoiceOfMarkedItems) {
  for (const auto& [longest, keyCount] : {std::pair{6, 3}, std::pair{5, 0}}) {
    for (int n = 1; n <= longest; ++n) {
      const int keys = keyCount > 0 ? keyCount : n;
      int lists = 1;
      for (int k = 0; k < n; ++k) lists *= keys;
      for (int code = 0; code < lists; ++code) {
        std::vector<std::uint32_t> ranks(n);
        for (int k = 0, rest = code; k < n; ++k, rest /= keys) ranks[k] = rest % keys;
        for (int choice = 1; choice < 1 << n; ++choice) {
          std::vector<bool> marked(n);
          for (int k = 0; k < n; ++k) marked[k] = (choice >> k & 1) != 0;
          int plainSel = n + 3, fastSel = n + 3;
          const std::vector<int> plain = PlainOnRanks(ranks, marked, plainSel);
          const std::vector<int> fast = ExchangeSortOrder(ranks, marked, fastSel);
          ASSERT_EQ(fast, plain) << "list " << code << " of " << n << ", marked " << choice;
          ASSERT_EQ(fastSel, plainSel) << "list " << code << " of " << n << ", marked " << choice;
        }
      }
    }
  }
}

// More distinct keys than 16-bit ranks hold: the same order and selection.
TEST(ComboSortProperty, WideRanksGiveTheSameOrderAndSelection) {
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
