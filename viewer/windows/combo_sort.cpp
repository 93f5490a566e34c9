#include "viewer/windows/combo_sort.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace hoofline {

namespace {

// A set of positions, for "how many smaller keys lie between two positions" and "where is the
// k-th of them".
class PositionCounts {
 public:
  explicit PositionCounts(std::size_t n) : tree_(n + 1, 0), top_(1) {
    while (top_ * 2 <= n) top_ *= 2;
  }
  void Add(std::size_t position) {
    for (std::size_t k = position + 1; k < tree_.size(); k += k & (~k + 1)) ++tree_[k];
  }
  // The positions below `end`.
  int Below(std::size_t end) const {
    int count = 0;
    for (std::size_t k = end; k > 0; k -= k & (~k + 1)) count += tree_[k];
    return count;
  }
  // The position that has `k` positions of the set below it.
  std::size_t Kth(int k) const {
    std::size_t at = 0;
    for (std::size_t step = top_; step > 0; step /= 2) {
      if (at + step < tree_.size() && tree_[at + step] <= k) {
        at += step;
        k -= tree_[at];
      }
    }
    return at;
  }

 private:
  std::vector<int> tree_;
  std::size_t top_;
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
std::vector<int> OrderOfKeyGroup(const std::vector<int>& positions, const PositionCounts& smaller,
                                 std::size_t n) {
  const std::size_t k = positions.size();
  std::vector<int> insertedAt(k);
  std::size_t front = 0, size = 0;
  for (std::size_t t = 0; t < k; ++t) {
    const std::size_t at = size == 0 ? 0 : front;
    insertedAt[t] = static_cast<int>(at);
    front = size == 0 ? 0 : front + 1;
    ++size;
    const std::size_t end = t + 1 < k ? static_cast<std::size_t>(positions[t + 1]) : n;
    const std::size_t turns = static_cast<std::size_t>(
        smaller.Below(end) - smaller.Below(static_cast<std::size_t>(positions[t]) + 1));
    front = (front + turns) % size;
  }
  // Each item's place in the final circle: the later insertions, undone first, fix theirs.
  std::vector<int> circle(k);
  FreeSlots slots(k);
  for (std::size_t t = k; t-- > 0;) circle[slots.Take(insertedAt[t])] = positions[t];
  std::vector<int> order;
  order.reserve(k);
  for (std::size_t j = 0; j < k; ++j) order.push_back(circle[(front + j) % k]);
  return order;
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

std::vector<int> ExchangeSortOrder(const std::vector<std::uint32_t>& ranks,
                                   const std::vector<bool>& marked, int& selected) {
  const std::size_t n = ranks.size();
  // The items of each key in list order, the keys ascending.
  const std::uint32_t top = n == 0 ? 0 : *std::max_element(ranks.begin(), ranks.end());
  std::vector<int> start(n == 0 ? 1 : top + 2, 0);
  for (const std::uint32_t r : ranks) ++start[r + 1];
  for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  std::vector<int> byKey(n);
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (std::size_t k = 0; k < n; ++k) byKey[fill[ranks[k]]++] = static_cast<int>(k);

  // Where the selection ends. An item of key K is put for good at its end position e in pass
  // e. Before that it moves only as it does over the keys up to K (above): while it leads its
  // queue, pass c takes it to the place of the c-th smaller item of the list, as the item at j
  // of that exchange. Each pass takes the item on the first position from i on that holds a key
  // up to K to i and leaves the others where they are, so once the smaller items are out the
  // items of key K stand on the last of the list's positions of keys up to K, in the order
  // they come out: the one that ends at e on the e-th of those positions, p. If p is not e,
  // its last exchange is the last of pass e, (e, p), which brings it to i. If it is, it came to
  // e as item j of exchange (c, e), c the number of smaller items before e, or it never moved
  // (p is its own place). The selection is the end of the marked item whose last exchange is
  // the latest, the one at j when two share it; when no marked item moved, it stays.
  std::tuple<std::size_t, std::size_t, bool> latest;
  int latestEnd = -1;
  auto moved = [&](std::size_t end, std::size_t i, std::size_t j, bool atJ) {
    if (latestEnd >= 0 && std::make_tuple(i, j, atJ) <= latest) return;
    latest = {i, j, atJ};
    latestEnd = static_cast<int>(end);
  };

  std::vector<int> order;
  order.reserve(n);
  PositionCounts done(n);  // the positions of the keys so far
  std::vector<int> group;
  for (std::size_t r = 0; r + 1 < start.size(); ++r) {
    group.assign(byKey.begin() + start[r], byKey.begin() + start[r + 1]);
    if (group.empty()) continue;
    const std::vector<int> groupOrder = OrderOfKeyGroup(group, done, n);
    for (const int p : group) done.Add(static_cast<std::size_t>(p));
    for (std::size_t k = 0; k < groupOrder.size(); ++k) {
      const int item = groupOrder[k];
      if (!marked[item]) continue;
      const std::size_t end = order.size() + k;
      const std::size_t stood = done.Kth(static_cast<int>(end));
      if (stood != end) {
        moved(end, end, stood, false);
      } else if (stood != static_cast<std::size_t>(item)) {
        const auto sameKeyBefore = static_cast<std::size_t>(
            std::lower_bound(group.begin(), group.end(), static_cast<int>(end)) - group.begin());
        moved(end, end - sameKeyBefore, end, true);
      }
    }
    order.insert(order.end(), groupOrder.begin(), groupOrder.end());
  }
  if (latestEnd >= 0) selected = latestEnd;
  return order;
}

}  // namespace hoofline
