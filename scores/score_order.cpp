#include "scores/score_order.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace orbilan {

// How the exchange works, pass by pass. Pass 1 carries the first of the
// running maxima to the front and each earlier one to the place of the next;
// it is linear and is done as it stands. From then on, before pass i the
// entries 1..i-1 are sorted and end with a highest score, so pass i touches
// only those and entry i: entry i goes after every entry of equal or lower
// score, and every group of equal higher scores passes its first member to its
// own end. So each group of equal scores is a queue: a newcomer of its score
// joins the back, and each newcomer of a lower score turns it by one.
//
// A group of s members turned r times is turned r mod s times, so each group
// keeps a ring of its members with a head: joining inserts the newcomer just
// before the head. The turns between two newcomers of a group are the entries
// of lower score that arrived between them, counted over a tree of the
// distinct scores. A small ring is kept in place as it grows; a large one is
// rebuilt at the end from the insertion points alone, latest newcomer first,
// each taking the free place of its rank.

namespace {

// Where each member of a large group is rebuilt: "take the k-th free place"
// over the 1-based places 1..2^m, all free at first. The power-of-two size
// lets the search run without bound checks and without branches.
class FreePlaces {
 public:
  // At least `size` places, all free; keeps its memory.
  void reset(std::size_t size) {
    const std::size_t places = std::bit_ceil(std::max<std::size_t>(size, 1));
    tree_.assign(places + 1, 0);
    for (std::size_t place = 1; place <= places; ++place)
      tree_[place] = static_cast<int>(place & (~place + 1));
  }
  // Takes the k-th free place (1 <= k <= the free places) and returns it: the
  // search passes exactly the nodes that count that place, so it takes the
  // place out of each on its way down.
  std::size_t take(int k) {
    std::size_t place = 0;
    for (std::size_t step = tree_.size() - 1; step > 0; step /= 2) {
      int& below = tree_[place + step];
      // All ones when the place lies past this node: masks, since the
      // compiler turns a choice here into a branch that a coin toss decides.
      const auto past = std::size_t{0} - static_cast<std::size_t>(below < k);
      place += step & past;
      k -= below & static_cast<int>(past);
      below -= static_cast<int>(~past & 1);
    }
    return place + 1;
  }

 private:
  std::vector<int> tree_;
};

// The entries arrived so far, counted over a complete binary tree whose
// leaves are the groups in ascending score. An arrival climbs from its leaf
// and counts, at each level, the arrivals under the left sibling it passes:
// together, those of lower score. The path is fixed by the group alone, so
// the levels do not wait on each other.
class Arrivals {
 public:
  explicit Arrivals(std::size_t groups)
      : levels_(std::bit_width(std::bit_ceil(std::max<std::size_t>(groups, 1))) - 1),
        leaves_(std::size_t{1} << levels_),
        counts_(2 * leaves_, 0) {}

  // Counts one more entry of the group; returns the entries of lower score
  // that arrived before it.
  std::uint32_t arrive(std::size_t group) {
    std::uint32_t lower = 0;
    for (int level = 0; level < levels_; ++level) {
      const std::size_t node = (leaves_ + group) >> level;
      lower += counts_[node - 1] & (0U - static_cast<std::uint32_t>(node & 1));
      ++counts_[node];
    }
    return lower;
  }

 private:
  int levels_;
  std::size_t leaves_;
  std::vector<std::uint32_t> counts_;
};

// One group of equal scores. Its members lie in one flat array of all groups
// from `start` on, groups in ascending score: so `start` also counts the
// entries of lower score.
struct Group {
  std::uint32_t start = 0;
  std::uint32_t size = 0;
  std::uint32_t joined = 0;
  std::uint32_t head = 0;                // the ring place of the group's first member
  std::uint32_t lower_at_last_join = 0;  // entries of lower score before the last newcomer
};

// A ring of up to so many members is kept as it is, a newcomer shifting the
// places from the head on: a shift of at most 2 KiB, cheaper than rebuilding
// for the groups of a real file, even one of 100,000 games on some 300
// scores. A larger one (a file of a few scores) records where each newcomer
// went and is rebuilt at the end.
constexpr std::uint32_t kept_ring = 512;

}  // namespace

std::vector<std::size_t> exchange_order(std::span<const std::int16_t> scores) {
  const std::size_t n = scores.size();
  std::vector<std::size_t> order(n);
  if (n == 0) return order;
  std::vector<std::uint32_t> arrival(n);
  std::iota(arrival.begin(), arrival.end(), std::uint32_t{0});
  // Pass 1, literally.
  for (std::size_t j = 0; j < n; ++j) {
    if (scores[arrival[0]] < scores[arrival[j]]) std::swap(arrival[0], arrival[j]);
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
  bool rebuilt = false;
  for (std::uint32_t& value : group_of) {
    if (value == 0) continue;
    groups.push_back({start, value, 0, 0, 0});
    rebuilt = rebuilt || value > kept_ring;
    start += value;
    value = static_cast<std::uint32_t>(groups.size() - 1);
  }

  // Kept rings hold their members in ring order; the others hold their
  // newcomers in order, with the place each was inserted at.
  std::vector<std::uint32_t> members(n);
  std::vector<std::uint32_t> insert_at(rebuilt ? n : 0);
  Arrivals arrived(groups.size());
  for (const std::uint32_t entry : arrival) {
    const std::uint32_t r = group_of[slot(scores[entry])];
    const std::uint32_t lower = arrived.arrive(r);
    Group& group = groups[r];
    if (group.joined != 0) {
      std::uint32_t turns = lower - group.lower_at_last_join;
      if (turns >= group.joined) turns %= group.joined;
      group.head += turns;
      if (group.head >= group.joined) group.head -= group.joined;
    }
    std::uint32_t* const ring = members.data() + group.start;
    if (group.size <= kept_ring) {
      std::copy_backward(ring + group.head, ring + group.joined, ring + group.joined + 1);
      ring[group.head] = entry;
    } else {
      ring[group.joined] = entry;
      insert_at[group.start + group.joined] = group.head;
    }
    ++group.joined;
    group.head = group.head + 1 == group.joined ? 0 : group.head + 1;
    group.lower_at_last_join = lower;
  }

  // Each ring is turned by the lower entries that came after its last
  // newcomer and written out from its head. A rebuilt ring first takes its
  // newcomers latest first, each the free place of its rank.
  FreePlaces free;
  std::vector<std::uint32_t> ring;
  for (const Group& group : groups) {
    const std::uint32_t head =
        (group.head + (group.start - group.lower_at_last_join) % group.size) % group.size;
    const std::uint32_t* placed = members.data() + group.start;
    if (group.size > kept_ring) {
      ring.resize(group.size);
      free.reset(group.size);
      for (std::uint32_t k = group.size; k-- > 0;) {
        const std::size_t place = free.take(static_cast<int>(insert_at[group.start + k]) + 1);
        ring[place - 1] = placed[k];
      }
      placed = ring.data();
    }
    std::size_t* const out = order.data() + group.start;
    for (std::uint32_t k = 0, at = head; k < group.size; ++k) {
      out[k] = placed[at];
      at = at + 1 == group.size ? 0 : at + 1;
    }
  }
  return order;
}

void sort_scores(std::vector<ScoreRecord>& score_table, std::size_t count) {
  std::vector<std::int16_t> scores(count);
  for (std::size_t k = 0; k < count; ++k) scores[k] = score_table[k + 1].score;
  const std::vector<std::size_t> order = exchange_order(scores);
  // Moved, never made: a made record would allocate a name of its own.
  std::vector<ScoreRecord> sorted;
  sorted.reserve(count);
  for (const std::size_t entry : order) sorted.push_back(std::move(score_table[entry + 1]));
  std::move(sorted.begin(), sorted.end(), score_table.begin() + 1);
}

std::vector<std::size_t> listed_entries(const std::vector<ScoreRecord>& score_table,
                                        std::size_t count) {
  std::vector<std::size_t> listed;
  for (std::size_t k = count; k >= 1; --k) {
    // Skips the entries without a record, and every game of 0 points with them.
    if (score_table[k].score != 0) listed.push_back(k);
  }
  return listed;
}

}  // namespace orbilan
