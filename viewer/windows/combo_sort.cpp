#include "viewer/windows/combo_sort.h"

#include <algorithm>
#include <numeric>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hoofline {

namespace {

// The first position p in [from, n) with r[p] < limit, or n.
std::size_t NextSmaller(const std::int16_t* r, std::size_t from, std::size_t n,
                        std::int16_t limit) {
  std::size_t p = from;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi16(limit);
  auto less = [&](std::size_t at) {
    return _mm_cmplt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + at)), v);
  };
  while (p + 32 <= n) {
    const __m128i any =
        _mm_or_si128(_mm_or_si128(less(p), less(p + 8)), _mm_or_si128(less(p + 16), less(p + 24)));
    if (_mm_movemask_epi8(any) != 0) break;
    p += 32;
  }
#endif
  for (; p < n; ++p) {
    if (r[p] < limit) return p;
  }
  return n;
}

std::size_t NextSmaller(const std::uint32_t* r, std::size_t from, std::size_t n,
                        std::uint32_t limit) {
  for (std::size_t p = from; p < n; ++p) {
    if (r[p] < limit) return p;
  }
  return n;
}

template <typename Rank>
std::vector<int> RunExchangeSort(std::vector<Rank>& r, const std::vector<bool>& marked,
                                 int& selected) {
  const std::size_t n = r.size();
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  // A list already in order makes no exchange at all.
  if (std::is_sorted(r.begin(), r.end())) return order;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = NextSmaller(r.data(), i + 1, n, r[i]); j < n;
         j = NextSmaller(r.data(), j + 1, n, r[i])) {
      std::swap(r[i], r[j]);
      std::swap(order[i], order[j]);
      if (marked[order[i]]) selected = static_cast<int>(i);
      if (marked[order[j]]) selected = static_cast<int>(j);
    }
  }
  return order;
}

// Counts of marked positions, for "how many smaller keys lie between two positions".
class PositionCounts {
 public:
  explicit PositionCounts(std::size_t n) : tree_(n + 1, 0) {}
  void Mark(std::size_t position) {
    for (std::size_t k = position + 1; k < tree_.size(); k += k & (~k + 1)) ++tree_[k];
  }
  // Marked positions below `end`.
  int Below(std::size_t end) const {
    int count = 0;
    for (std::size_t k = end; k > 0; k -= k & (~k + 1)) count += tree_[k];
    return count;
  }

 private:
  std::vector<int> tree_;
};

// Slots 0..n-1, each taken once: Take(k) takes the k-th (0-based) still free slot.
class FreeSlots {
 public:
  explicit FreeSlots(std::size_t n) : tree_(n + 1, 0), top_(1) {
    for (std::size_t k = 1; k <= n; ++k) {
      ++tree_[k];
      const std::size_t up = k + (k & (~k + 1));
      if (up <= n) tree_[up] += tree_[k];
    }
    while (top_ * 2 <= n) top_ *= 2;
  }
  std::size_t Take(int k) {
    std::size_t at = 0;
    for (std::size_t step = top_; step > 0; step /= 2) {
      if (at + step < tree_.size() && tree_[at + step] <= k) {
        at += step;
        k -= tree_[at];
      }
    }
    for (std::size_t j = at + 1; j < tree_.size(); j += j & (~j + 1)) --tree_[j];
    return at;
  }

 private:
  std::vector<int> tree_;
  std::size_t top_;
};

// The order in which the procedure puts out the items of one key, found without running it.
// Looked at over only the items whose keys are at most this key, the procedure runs as it runs
// on the whole list. There the items of this key (the largest) move only when one of them
// leads what is left: each pass then takes out the first smaller item still there, and if an
// item of this key leads, it moves to that smaller item's place, behind the other items of
// this key before it. So the leading items of this key form a queue that turns by one for each
// smaller item after them, and new items of this key join its end as they come; when the
// smaller items are gone, the queue is the order they come out in.
//
// The queue is kept as a circle with the index of its front; an item joins just before the
// front. Where each item ends is worked out afterwards from the places it was put in.
struct KeyGroupOrder {
  std::vector<int> order;
  bool markedLed = false;  // the marked item led the queue while a smaller item was taken
};

KeyGroupOrder OrderOfKeyGroup(const std::vector<int>& positions, const PositionCounts& smaller,
                              std::size_t n, int markedPosition) {
  const std::size_t k = positions.size();
  std::vector<int> insertedAt(k);
  KeyGroupOrder result;
  std::size_t front = 0, size = 0;
  std::size_t markedIndex = 0;
  bool markedIn = false;
  for (std::size_t t = 0; t < k; ++t) {
    const std::size_t at = size == 0 ? 0 : front;
    insertedAt[t] = static_cast<int>(at);
    if (markedIn && at <= markedIndex) ++markedIndex;
    if (positions[t] == markedPosition) {
      markedIn = true;
      markedIndex = at;
    }
    front = size == 0 ? 0 : front + 1;
    ++size;
    const std::size_t end = t + 1 < k ? static_cast<std::size_t>(positions[t + 1]) : n;
    const std::size_t turns = static_cast<std::size_t>(
        smaller.Below(end) - smaller.Below(static_cast<std::size_t>(positions[t]) + 1));
    if (turns == 0) continue;
    if (markedIn && (turns >= size || (markedIndex + size - front) % size < turns)) {
      result.markedLed = true;
    }
    front = (front + turns) % size;
  }
  // Each item's place in the final circle: the later insertions, undone first, fix theirs.
  std::vector<int> circle(k);
  FreeSlots slots(k);
  for (std::size_t t = k; t-- > 0;) circle[slots.Take(insertedAt[t])] = positions[t];
  result.order.reserve(k);
  for (std::size_t j = 0; j < k; ++j) result.order.push_back(circle[(front + j) % k]);
  return result;
}

// The procedure itself, each exchange made: kept for a list that holds the marked horse more
// than once, where the selection depends on which of its items moved last.
std::vector<int> SimulatedExchangeSort(std::vector<std::uint32_t> ranks,
                                       const std::vector<bool>& marked, int& selected) {
  const std::uint32_t top = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
  if (top > 0xFFFFu) return RunExchangeSort(ranks, marked, selected);
  // Ranks 0..65535 moved into the signed 16-bit range, whose order the scan compares.
  std::vector<std::int16_t> narrow(ranks.size());
  for (std::size_t k = 0; k < ranks.size(); ++k) {
    narrow[k] = static_cast<std::int16_t>(static_cast<std::int32_t>(ranks[k]) - 32768);
  }
  return RunExchangeSort(narrow, marked, selected);
}

}  // namespace

std::vector<std::uint32_t> KeyRanks(const std::vector<std::string>& keys, bool descending) {
  std::vector<int> byKey(keys.size());
  std::iota(byKey.begin(), byKey.end(), 0);
  // std::string compares its characters as unsigned bytes, a prefix before the longer string.
  std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<std::uint32_t> ranks(keys.size());
  std::uint32_t rank = 0;
  for (std::size_t k = 0; k < byKey.size(); ++k) {
    if (k > 0 && keys[byKey[k]] != keys[byKey[k - 1]]) ++rank;
    ranks[byKey[k]] = rank;
  }
  if (descending) {
    for (std::uint32_t& r : ranks) r = rank - r;
  }
  return ranks;
}

std::vector<int> ExchangeSortOrder(std::vector<std::uint32_t> ranks,
                                   const std::vector<bool>& marked, int& selected) {
  const std::size_t n = ranks.size();
  int markedPosition = -1, markedCount = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (!marked[k]) continue;
    ++markedCount;
    markedPosition = static_cast<int>(k);
  }
  if (markedCount > 1) return SimulatedExchangeSort(std::move(ranks), marked, selected);

  // The items of each key in list order, the keys ascending.
  const std::uint32_t top = n == 0 ? 0 : *std::max_element(ranks.begin(), ranks.end());
  std::vector<int> start(n == 0 ? 1 : top + 2, 0);
  for (const std::uint32_t r : ranks) ++start[r + 1];
  for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  std::vector<int> byKey(n);
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (std::size_t k = 0; k < n; ++k) byKey[fill[ranks[k]]++] = static_cast<int>(k);

  std::vector<int> order;
  order.reserve(n);
  PositionCounts smaller(n);
  bool markedLed = false;
  std::vector<int> group;
  for (std::size_t r = 0; r + 1 < start.size(); ++r) {
    group.assign(byKey.begin() + start[r], byKey.begin() + start[r + 1]);
    if (group.empty()) continue;
    KeyGroupOrder found = OrderOfKeyGroup(group, smaller, n, markedPosition);
    markedLed = markedLed || found.markedLed;
    order.insert(order.end(), found.order.begin(), found.order.end());
    for (const int p : group) smaller.Mark(static_cast<std::size_t>(p));
  }
  // The selection follows the marked item when any exchange moved it: then it ends where its
  // last exchange put it. It is never exchanged when it never led its queue while a smaller
  // item was taken and it ends where it started.
  if (markedPosition >= 0) {
    const int end =
        static_cast<int>(std::find(order.begin(), order.end(), markedPosition) - order.begin());
    if (markedLed || end != markedPosition) selected = end;
  }
  return order;
}

}  // namespace hoofline
