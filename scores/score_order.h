#pragma once
// The order of the Scores window's list. The list is the table sorted by an
// exchange over entries 1..c: for i from 1 to c, for j from 1 to c, entries i
// and j change places when score(i) < score(j). Where scores tie, that exchange
// fixes an order of its own (neither file order nor its reverse), and players
// know their list by it, so the same order is computed here, without the
// exchange's c * c comparisons.

#include <cstdint>
#include <span>
#include <vector>

namespace orbilan {

// Where the exchange leaves each entry: element p of the result is the
// position, in `scores`, of the entry that ends at position p. Ascending
// scores, ties in the exchange's order. O(n log n), for fewer than 2^31
// entries.
std::vector<std::uint32_t> exchange_order(std::span<const std::int16_t> scores);

}  // namespace orbilan
