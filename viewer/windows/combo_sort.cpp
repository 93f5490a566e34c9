#include "viewer/windows/combo_sort.h"

#include <algorithm>
#include <numeric>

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
  const std::uint32_t top = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
  if (top > 0xFFFFu) return RunExchangeSort(ranks, marked, selected);
  // Ranks 0..65535 moved into the signed 16-bit range, whose order the scan compares.
  std::vector<std::int16_t> narrow(ranks.size());
  for (std::size_t k = 0; k < ranks.size(); ++k) {
    narrow[k] = static_cast<std::int16_t>(static_cast<std::int32_t>(ranks[k]) - 32768);
  }
  return RunExchangeSort(narrow, marked, selected);
}

}  // namespace hoofline
