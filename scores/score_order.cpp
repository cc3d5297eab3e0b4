#include "scores/score_order.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orbilan {

// How the exchange works, pass by pass. Pass 1 carries the last of the
// running maxima to the front and each earlier one to the place of the next;
// it is linear, and only the places it changes are noted. From then on,
// before pass i the entries 1..i-1 are sorted and end with a highest score,
// so pass i touches only those and entry i: entry i goes after every entry of
// equal or lower score, and every group of equal higher scores passes its
// first member to its own end. So each group of equal scores is a queue: a newcomer of its score
// joins the back, and each newcomer of a lower score turns it by one.
//
// A group of s members turned r times is turned r mod s times, so each group
// keeps a ring of its members with a head: joining inserts the newcomer just
// before the head. The turns between two newcomers of a group are the entries
// of lower score that arrived between them, counted with a Fenwick tree over
// the distinct scores. A ring of up to `shifted_ring` members is kept as it
// is, in its own stretch of the order, and a newcomer shifts the members after
// it. A larger one notes only where each newcomer went, and is rebuilt at the
// end from those places alone, latest newcomer first, each taking the free
// place of its rank: shifting would cost it the square of its size.

namespace {

// Past this many members, shifting a ring costs more than its rebuilding.
constexpr std::uint32_t shifted_ring = 512;

// Fenwick trees over 1-based positions. Each of their operations runs once
// per entry, so they are written for it.

// How many entries have arrived at each position, with prefix sums.
class ArrivalCounts {
 public:
  explicit ArrivalCounts(std::size_t positions) : tree_(positions + 1, 0) {}

  // Nodes past the last position are never summed, so none is kept.
  void add_one(std::size_t position) {
    std::uint32_t* const tree = tree_.data();
    const std::size_t size = tree_.size();
    for (; position < size; position += position & (~position + 1)) ++tree[position];
  }
  // The sum over positions 1..position.
  std::uint32_t sum(std::size_t position) const {
    const std::uint32_t* const tree = tree_.data();
    std::uint32_t total = 0;
    for (; position > 0; position &= position - 1) total += tree[position];
    return total;
  }

 private:
  std::vector<std::uint32_t> tree_;
};

// Free places 1..2^m, taken by rank. The power-of-two size lets the search
// run without bound checks.
class FreePlaces {
 public:
  // At least `size` places, all free; keeps its memory.
  void reset(std::size_t size) {
    const std::size_t places = std::bit_ceil(size);
    tree_.resize(places + 1);
    for (std::size_t place = 1; place <= places; ++place)
      tree_[place] = static_cast<std::uint32_t>(place & (~place + 1));
  }
  // Takes the k-th free place (1 <= k <= the free places) and returns it: the
  // search passes exactly the nodes that count that place, so it takes the
  // place out of each on its way down.
  std::size_t take(std::uint32_t k) {
    std::size_t position = 0;
    for (std::size_t step = tree_.size() - 1; step > 0; step /= 2) {
      std::uint32_t& below = tree_[position + step];
      if (below < k) {
        // The place lies past this node.
        position += step;
        k -= below;
      } else {
        --below;
      }
    }
    return position + 1;
  }

 private:
  std::vector<std::uint32_t> tree_;
};

// A newcomer of a large group: the entry, and the ring place it went to.
struct Join {
  std::uint32_t entry;
  std::uint32_t insert_at;
};

// One group of equal scores. Groups lie in ascending score, each in its own
// stretch of the order from `start` on: so `start` also counts the entries of
// lower score.
struct Group {
  std::uint32_t start = 0;
  std::uint32_t size = 0;
  std::uint32_t joined = 0;
  std::uint32_t head = 0;                // the ring place of the group's first member
  std::uint32_t lower_at_last_join = 0;  // entries of lower score before the last newcomer
  std::uint32_t joins_from = 0;          // a large group's first place in the joins
};

}  // namespace

std::vector<std::uint32_t> exchange_order(std::span<const std::int16_t> scores) {
  const auto n = static_cast<std::uint32_t>(scores.size());
  if (n == 0) return {};
  // Pass 1 leaves every entry in its place but the running maxima: the
  // first entry, then each one that beats the last maximum. The last of them
  // goes to the front and each other one to the place of the next, so their
  // places are all the pass needs to note.
  std::vector<std::uint32_t> maxima{0};
  for (std::uint32_t j = 1; j < n; ++j) {
    if (scores[maxima.back()] < scores[j]) maxima.push_back(j);
  }

  // Each score's group among the distinct scores, through a table of every
  // value from the lowest score to the highest: linear, where sorting the
  // scores would not be. The table first counts each value's entries, then
  // holds its group.
  const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
  const int offset = *lowest;
  const auto slot = [offset](std::int16_t score) {
    return static_cast<std::size_t>(score - offset);
  };
  std::vector<std::uint32_t> group_of(slot(*highest) + 1, 0);
  for (const std::int16_t score : scores) ++group_of[slot(score)];
  std::vector<Group> groups;
  std::uint32_t start = 0;
  std::uint32_t large_members = 0;
  for (std::uint32_t& value : group_of) {
    if (value == 0) continue;
    Group group;
    group.start = start;
    group.size = value;
    if (value > shifted_ring) {
      group.joins_from = large_members;
      large_members += value;
    }
    groups.push_back(group);
    start += value;
    value = static_cast<std::uint32_t>(groups.size() - 1);
  }

  std::vector<std::uint32_t> order(n);
  std::vector<Join> joins(large_members);
  ArrivalCounts arrived(groups.size());
  std::size_t next_maximum = 1;
  for (std::uint32_t place = 0; place < n; ++place) {
    // The entry that pass 1 left in this place.
    std::uint32_t entry = place;
    if (place == 0) {
      entry = maxima.back();
    } else if (next_maximum < maxima.size() && maxima[next_maximum] == place) {
      entry = maxima[next_maximum - 1];
      ++next_maximum;
    }
    const std::uint32_t r = group_of[slot(scores[entry])];
    const std::uint32_t lower = arrived.sum(r);
    arrived.add_one(r + 1);
    Group& group = groups[r];
    if (group.joined != 0)
      group.head = (group.head + lower - group.lower_at_last_join) % group.joined;
    if (group.size <= shifted_ring) {
      std::uint32_t* const ring = order.data() + group.start;
      std::memmove(ring + group.head + 1, ring + group.head,
                   (group.joined - group.head) * sizeof(std::uint32_t));
      ring[group.head] = entry;
    } else {
      joins[group.joins_from + group.joined] = {entry, group.head};
    }
    ++group.joined;
    group.head = group.head + 1 == group.joined ? 0 : group.head + 1;
    group.lower_at_last_join = lower;
  }

  FreePlaces free;
  for (Group& group : groups) {
    // The turns given by the lower entries that came after the last newcomer.
    group.head = (group.head + group.start - group.lower_at_last_join) % group.joined;
    const auto ring = order.begin() + group.start;
    if (group.size > shifted_ring) {
      free.reset(group.size);
      for (std::uint32_t k = group.joins_from + group.size; k-- > group.joins_from;)
        ring[static_cast<std::ptrdiff_t>(free.take(joins[k].insert_at + 1) - 1)] = joins[k].entry;
    }
    std::rotate(ring, ring + group.head, ring + group.size);
  }
  return order;
}

}  // namespace orbilan
