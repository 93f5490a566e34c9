#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hoofline {

// The combination window's exchange sort on precomputed ranks. The procedure is the plain one:
// for i = 0 .. n-2, for j = i+1 .. n-1, items i and j are exchanged when rank(j) < rank(i) (so
// equal keys are never exchanged and the result is not a stable sort), and after each exchange
// `selected` becomes i when item i is now a marked one, then j when item j is. Its result is
// found without making its N x N / 4 exchanges: the items of each key come out in an order
// that a queue per key gives (see OrderOfKeyGroup), in N log N steps, and the selection from
// where each marked item stood before its last exchange, however many items are marked.

// Dense ranks of `keys` compared byte by byte, unsigned: equal keys share a rank, a smaller key
// has a smaller rank (a larger one for `descending`).
std::vector<std::uint32_t> KeyRanks(const std::vector<std::string>& keys, bool descending);

// The order the procedure leaves over `ranks`: position k holds the item
// that was at position order[k]. `marked[k]` tells whether the item at position k (before the
// sort) is the marked horse's; `selected` follows it as above.
std::vector<int> ExchangeSortOrder(const std::vector<std::uint32_t>& ranks,
                                   const std::vector<bool>& marked, int& selected);

}  // namespace hoofline
